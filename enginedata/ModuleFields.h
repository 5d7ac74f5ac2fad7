#pragma once
// The accessor pairs of a data module whose fields live in a file-local struct named `f`: the
// read accessor returns the stored value, the write accessor stores the new one unchanged, or
// for a fixed-length text padded or cut to its length. Expanded inside the module's namespace,
// in the module's source file only.

#include <string>

#include "enginedata/FixedText.h"

#define VX_VALUE_FIELD(Type, Name)                                                                 \
    Type Name() {                                                                                  \
        return f.Name;                                                                             \
    }                                                                                              \
    void Name(Type value) {                                                                        \
        f.Name = value;                                                                            \
    }

#define VX_TEXT_FIELD(Name, Length)                                                                \
    std::string Name() {                                                                           \
        return f.Name;                                                                             \
    }                                                                                              \
    void Name(const std::string &value) {                                                          \
        f.Name = FitText(value, Length);                                                           \
    }
