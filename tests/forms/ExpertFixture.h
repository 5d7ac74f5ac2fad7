#pragma once
// The expert form in a bare document area offscreen, over the shipped reference data, with a
// host that records what the form asks of the main window and a recorder answering messages.

#include <QListWidget>
#include <QPointer>

#include "forms/expert/frmDeckMain.h"
#include "tests/forms/common/DesignFormFixture.h"

namespace expertformtest {

using namespace designformtest;

class ExpertFormTest : public DesignFormTest {
protected:
    // Creates the form (its load runs) as the active window of the document area.
    frmDeckMain *open() {
        form = ShowInArea(area, new frmDeckMain(host));
        return form;
    }

    // Selects a profile as a user's click on its entry would.
    void selectProfile(const QString &name) {
        if (!ClickListEntry(form->DeckListBox, name))
            FAIL() << "no profile " << name.toStdString();
    }

    QPointer<frmDeckMain> form;
};

} // namespace expertformtest
