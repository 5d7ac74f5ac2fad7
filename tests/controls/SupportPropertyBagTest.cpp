/*
 * Checks PropertyBag's storage rules. WriteProperty(name, value, default) keeps a value only when
 * it differs from the default, and ReadProperty falls back to the given default for a missing
 * name. Names match without regard to case, and names() keeps the position of the first write.
 */
#include <gtest/gtest.h>

#include "controls/support/PropertyBag.h"

using controls::PropertyBag;

TEST(PropertyBag, NamesMatchWithoutRegardToCase) {
    PropertyBag bag;
    bag.WriteProperty("AutoHighLight", false, true);
    EXPECT_EQ(bag.ReadProperty("autohighlight", true), QVariant(false));
    EXPECT_EQ(bag.ReadProperty("AUTOHIGHLIGHT", true), QVariant(false));
    bag.WriteProperty("autoHighlight", QVariant(false), true); // same entry, not a second
    EXPECT_EQ(bag.size(), 1);
}

TEST(PropertyBag, DefaultsAreNotStored) {
    PropertyBag bag;
    bag.WriteProperty("Format", QString(), QString());
    EXPECT_FALSE(bag.contains("Format"));
    EXPECT_EQ(bag.ReadProperty("Format", "0.0"), QVariant("0.0")); // missing: the default

    bag.WriteProperty("Format", QStringLiteral("0.000"), QString());
    EXPECT_EQ(bag.ReadProperty("Format", QString()), QVariant("0.000"));
    // Writing the default again removes the stored value.
    bag.WriteProperty("Format", QString(), QString());
    EXPECT_TRUE(bag.isEmpty());
}

TEST(PropertyBag, KeepsTheOrderOfFirstWriting) {
    PropertyBag bag;
    bag.WriteProperty("B", 1, 0);
    bag.WriteProperty("A", 2, 0);
    // "b" rewrites the "B" entry, so it stays ahead of "A", but names() now reports the latest
    // spelling "b".
    bag.WriteProperty("b", 3, 0);
    EXPECT_EQ(bag.names(), (QStringList{"b", "A"}));
    EXPECT_EQ(bag.ReadProperty("B"), QVariant(3));
}
