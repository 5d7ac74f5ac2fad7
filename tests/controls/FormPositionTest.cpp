// The form persistence control: load and unload steps, the window positions file, default
// positions, the caption mark of a minimised form, Escape and the help line.
#include <QApplication>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <stdexcept>
#include <vector>

#include "platform/VbText.h"
#include "tests/controls/ControlsTestSupport.h"
#include "tests/controls/FormFixture.h"

namespace {

// The rectangle with its frame is what the positions file stores, in twips at 15 to a pixel: the
// default 4500 x 3000 twips compare here as 300 x 200.
QRect outer(const QWidget &form) {
    return form.frameGeometry();
}

// The assertion returns from this helper alone, so a window that is never exposed fails the test,
// but the caller's remaining steps still run.
void showAndWait(QWidget &form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
}

} // namespace

TEST_F(FormPersistence, NoFileOpensAtTheDefaultSizePlaceAndState) {
    // The fresh folder holds no positions file, so every value comes from the defaults set in
    // configure and from the TopLeft position.
    auto form = makeForm([](QSForm &c) { c.DefaultPosition(QSForm::TopLeft); });
    showAndWait(*form);
    // 4500 x 3000 twips at 15 twips a pixel.
    EXPECT_EQ(outer(*form), QRect(0, 0, 300, 200));
    EXPECT_EQ(form->windowState(), Qt::WindowNoState);
}

// On a desktop the window manager adds the frame after the window was shown: the size given at
// load went to the inside, and the window would grow by its frame at every start. Once the
// frame is known the window gets its outer size back, once.
TEST_F(FormPersistence, AFrameKnownOnlyAfterShowingIsTakenOffTheSizeOnce) {
    // The lambda reads frame by reference at each call, so setting it later changes what the
    // control is told without setting the query again.
    QSize frame(0, 0);
    // The previous query is kept and put back at the end, so later tests see the usual frame.
    const QSForm::FrameExtraQuery previous =
        QSForm::SetFrameExtraQuery([&frame](const QWidget *) { return frame; });
    store("LastHeight", "3600"); // 240 px outside
    store("LastWidth", "6000");  // 400 px outside
    auto form = makeForm();
    showAndWait(*form);
    const QSize outside = outer(*form).size();
    // At load the query reports no frame, so the stored 400 x 240 goes whole to the window.
    EXPECT_EQ(outside, QSize(400, 240));

    // A frame of 10 x 30 found later must come off the inside: 400 - 10 = 390 and 240 - 30 = 210,
    // so the outside stays 400 x 240.
    frame = QSize(10, 30);
    // A move to the same place is enough to make the control look at the frame again.
    QMoveEvent moved(form->pos(), form->pos());
    QApplication::sendEvent(form.get(), &moved);
    EXPECT_EQ(form->size(), QSize(390, 210));
    // The frame is still reported as 10 x 30, and taking it off a second time would give 380 x
    // 180.
    QApplication::sendEvent(form.get(), &moved);
    EXPECT_EQ(form->size(), QSize(390, 210)) << "corrected once only";
    QSForm::SetFrameExtraQuery(previous);
}

TEST_F(FormPersistence, ClosingInNormalStateWritesAllFiveKeys) {
    auto form = makeForm();
    showAndWait(*form);
    // 40 and 30 pixels give 600 and 450 twips for LastLeft and LastTop; the resize makes the size
    // differ from the default, so the size keys are checked against the measured frame.
    form->move(40, 30);
    form->resize(form->width() + 10, form->height() + 20);
    const QRect r = outer(*form);
    form->close();
    EXPECT_EQ(key("LastHeight"), std::to_string(r.height() * 15));
    EXPECT_EQ(key("LastWidth"), std::to_string(r.width() * 15));
    EXPECT_EQ(key("LastTop"), "450");
    EXPECT_EQ(key("LastLeft"), "600");
    // 0 is the state written for a normal window.
    EXPECT_EQ(key("WindowState"), "0");
}

TEST_F(FormPersistence, ReopensWhereAndAsLargeAsItWasClosed) {
    QRect closed;
    {
        auto form = makeForm();
        showAndWait(*form);
        form->move(70, 50);
        form->resize(333, 222);
        closed = outer(*form);
        form->close();
    }
    // A default position is set on the second form to show that a stored place wins over it.
    auto form = makeForm([](QSForm &c) { c.DefaultPosition(QSForm::CentreOverParent); });
    showAndWait(*form);
    EXPECT_EQ(outer(*form), closed);
}

TEST_F(FormPersistence, ClosingMaximisedWritesOnlyTheStateAndReopensMaximisedOverTheLastNormal) {
    // 2700, 3600, 300 and 450 twips are 180, 240, 20 and 30 pixels, the rectangle expected after
    // restoring below.
    store("LastHeight", "2700");
    store("LastWidth", "3600");
    store("LastTop", "300");
    store("LastLeft", "450");
    {
        auto form = makeForm();
        showAndWait(*form);
        form->showMaximized();
        // The maximised state has to arrive before the close, or the control would see a normal
        // window.
        QApplication::processEvents();
        form->close();
    }
    EXPECT_EQ(key("WindowState"), "2");
    EXPECT_EQ(key("LastHeight"), "2700");
    EXPECT_EQ(key("LastWidth"), "3600");
    EXPECT_EQ(key("LastTop"), "300");
    EXPECT_EQ(key("LastLeft"), "450");

    auto form = makeForm();
    showAndWait(*form);
    EXPECT_TRUE(form->isMaximized());
    form->showNormal();
    QApplication::processEvents();
    // Left 30, top 20, width 240 and height 180 come from the keys the maximised close left
    // untouched.
    EXPECT_EQ(outer(*form), QRect(30, 20, 240, 180));
}

TEST_F(FormPersistence, WithoutStartAtLastPositionTheFormAlwaysOpensNormal) {
    // Both a stored maximised state and a maximised default are given, and neither may take
    // effect.
    store("WindowState", "2");
    auto form = makeForm([](QSForm &c) {
        c.StartAtLastPosition(false);
        c.DefaultWindowState(QSForm::Maximized);
    });
    showAndWait(*form);
    EXPECT_FALSE(form->isMaximized());
    EXPECT_FALSE(form->isMinimized());
}

TEST_F(FormPersistence, SizeThatIsNotAWholeNumberGivesTheDefaultSize) {
    // An empty value, letters, a fraction and a number with a trailing letter; each pass writes
    // both keys and builds a new form, so the cases do not mix.
    for (const char *text : {"", "abc", "12.5", "3000x"}) {
        SCOPED_TRACE(text);
        store("LastHeight", text);
        store("LastWidth", text);
        auto form = makeForm();
        showAndWait(*form);
        EXPECT_EQ(outer(*form).size(), QSize(300, 200));
    }
}

TEST_F(FormPersistence, StoredPlaceOffEveryScreenGivesTheDefaultPlace) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // 500 pixels beyond the bottom right corner of the primary screen, written in twips.
    store("LastTop", std::to_string((screen.bottom() + 500) * 15));
    store("LastLeft", std::to_string((screen.right() + 500) * 15));
    auto form = makeForm([](QSForm &c) { c.DefaultPosition(QSForm::TopLeft); });
    showAndWait(*form);
    EXPECT_EQ(outer(*form).topLeft(), QPoint(0, 0));
}

// A damaged or foreign positions file still gives a window on the screen that can be grabbed:
// sizes are brought between the smallest usable size and the screen's working area, places
// into that area.
TEST_F(FormPersistence, AbsurdStoredSizesAndPlacesGiveAWindowOnTheScreen) {
    // Sizes and places are brought into the working area, not into the whole screen geometry.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize smallest(160, 120);
    // Twenty digits, beyond the range of both a 32-bit and a 64-bit signed integer.
    const std::string twenty = "12345678901234567890";
    struct Case {
        std::string height, width, top, left;
        QRect expected;
    };
    // Negative values give the smallest size at the area's corner, and values too large for a
    // 32-bit integer fill the area, whatever place is stored. The last case needs a move: in a
    // working area of 1920 x 1040 at 0,0 the stored top is 939 px, and a 200 px window is moved up
    // to 840, so its bottom lands on 1039.
    const Case cases[] = {
        {"-5000", "-5000", "-5000", "-5000", QRect(area.topLeft(), smallest)},
        {twenty, twenty, "300", "450", area},
        {"3000000000", "3000000000", "3000000000", "3000000000", area},
        // On the screen but hanging over its right and bottom edges: moved in.
        {"3000", "4500", std::to_string((area.bottom() - 100) * 15),
         std::to_string((area.right() - 100) * 15),
         QRect(area.right() + 1 - 300, area.bottom() + 1 - 200, 300, 200)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.height + " " + c.top);
        store("LastHeight", c.height);
        store("LastWidth", c.width);
        store("LastTop", c.top);
        store("LastLeft", c.left);
        auto form = makeForm([](QSForm &control) { control.DefaultPosition(QSForm::TopLeft); });
        showAndWait(*form);
        EXPECT_EQ(outer(*form), c.expected);
        // QRect::contains with a rectangle holds only when the whole window lies within the area.
        EXPECT_TRUE(area.contains(outer(*form)));
    }
}

TEST_F(FormPersistence, StandardLeavesTheFormWhereItsHostPutIt) {
    // No default position is set and the stored place is ignored, so the move made before showing
    // must hold.
    auto form = makeForm([](QSForm &c) { c.StartAtLastPosition(false); });
    form->move(77, 66);
    showAndWait(*form);
    EXPECT_EQ(outer(*form).topLeft(), QPoint(77, 66));
}

TEST_F(FormPersistence, CentreOverParentOfAWindowWithoutOwnerUsesThePrimaryScreen) {
    auto form = makeForm([](QSForm &c) {
        c.DefaultPosition(QSForm::CentreOverParent);
        c.StartAtLastPosition(false);
    });
    showAndWait(*form);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // Half-even rounding: a difference of 1067 pixels gives 533.5, which becomes 534, while an
    // even difference such as 1620 gives 810 exactly.
    const int left = static_cast<int>(vx::RoundHalfEven((screen.width() - 300) / 2.0, 0));
    const int top = static_cast<int>(vx::RoundHalfEven((screen.height() - 200) / 2.0, 0));
    EXPECT_EQ(outer(*form).topLeft(), QPoint(left, top));
}

TEST_F(FormPersistence, MinimisedCaptionGainsOneSuffixAndRestoringTakesOneOff) {
    struct Case {
        QString caption;
        QString minimised;
        QString restored;
    };
    // The suffix is matched case-sensitively: a caption already ending in it gets no second one, a
    // lower-case look-alike does, and restoring removes exactly one.
    const std::vector<Case> cases = {
        {"Deck", "Deck [Minimized]", "Deck"},
        {"Deck [Minimized]", "Deck [Minimized]", "Deck"},
        {"", " [Minimized]", ""},
        {"Deck [minimized]", "Deck [minimized] [Minimized]", "Deck [minimized]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        auto form = makeForm();
        showAndWait(*form);
        form->setWindowTitle(c.caption);
        form->showMinimized();
        // processEvents lets the state change reach the control before the caption is read.
        QApplication::processEvents();
        EXPECT_EQ(form->windowTitle(), c.minimised);
        form->showNormal();
        QApplication::processEvents();
        EXPECT_EQ(form->windowTitle(), c.restored);
    }
}

TEST_F(FormPersistence, EscapeClosesTheFormOnlyWhenEnabled) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        auto form = makeForm([enabled](QSForm &c) { c.EnableEscape(enabled); });
        auto *edit = new QLineEdit(form.get());
        showAndWait(*form);
        // The form has to be active for the key to reach the edit box.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(form->isVisible(), !enabled);
        EXPECT_EQ(key("WindowState") == "0", enabled) << "closing saves the window";
        // The file is removed so that the second pass starts without the first pass's key.
        std::filesystem::remove(ini());
    }
}

TEST_F(FormPersistence, ClosingPutsTheHelpLineBackToItsDefaultText) {
    HelpLineStandIn help;
    help.Text(QStringLiteral("Span (m)"));
    auto form = makeForm([&help](QSForm &c) { c.HelpLine(&help); });
    showAndWait(*form);
    form->close();
    // Closing replaces the text given above with the help line's own default text.
    EXPECT_EQ(help.Text(), "Velantrix deck design");
}

TEST_F(FormPersistence, AHelpLineThatHasGoneIsLeftAlone) {
    auto help = std::make_unique<HelpLineStandIn>();
    auto form = makeForm([&help](QSForm &c) { c.HelpLine(help.get()); });
    // The help line is destroyed after it was given to the control, which then reports none.
    help.reset();
    EXPECT_EQ(qsfrm->HelpLine(), nullptr);
    showAndWait(*form);
    form->close(); // nothing to reset, nothing touched
    EXPECT_EQ(key("WindowState"), "0");
}

TEST_F(FormPersistence, AFailureInItsHandlingOfTheFormIsWrittenToTheLogAndTheFormGoesOn) {
    // Setting the text throws, and the close step is what sets it; the other members return empty
    // texts.
    class FailingHelpLine : public QObject, public controls::HelpLineTarget {
    public:
        QString Text() const override { return {}; }
        void Text(const QString &) override { throw std::runtime_error("the help line failed"); }
        QString DefaultText() const override { return {}; }
    } help;
    // The pointer mover is swapped for one that throws, so the step at show fails as well.
    const auto previous = QSForm::SetPointerMover(
        [](const QPoint &) { throw std::runtime_error("the pointer cannot move"); });
    auto form = makeForm([&help](QSForm &c) {
        c.HelpLine(&help);
        c.MoveCursorToDefault(true);
    });
    (new QPushButton(QStringLiteral("OK"), form.get()))->setDefault(true);
    // The log starts after the form is built and before it is shown, so it catches both failures
    // in the order they happen: the move at show, then the help line at close. It clears the sink
    // when the test ends.
    DiagnosticLines log;
    showAndWait(*form); // the pointer is moved to the default button
    // The usual pointer mover is put back as soon as the failing one has been used.
    QSForm::SetPointerMover(previous);
    form->close(); // the help line is given its default text
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(key("WindowState"), "0") << "closing saves the window all the same";
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("the pointer cannot move"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("the help line failed"), std::string::npos) << log.lines[1];
}

TEST_F(FormPersistence, ARefusedCloseSavesNothing) {
    class Refusing : public QWidget {
        // The form ignores every close, so it stays visible and the control must write nothing.
        void closeEvent(QCloseEvent *e) override { e->ignore(); }
    } form;
    qsfrm = new QSForm(&form);
    configure(*qsfrm);
    showAndWait(form);
    form.close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(key("WindowState"), "<none>");
}

TEST_F(FormPersistence, PointerMovesToTheFirstDefaultButtonOnly) {
    std::vector<QPoint> moves;
    const auto previous =
        QSForm::SetPointerMover([&moves](const QPoint &p) { moves.push_back(p); });
    auto form = makeForm([](QSForm &c) { c.MoveCursorToDefault(true); });
    // plain is not a default button and comes first; of the two default buttons, only the first
    // may get the pointer.
    auto *plain = new QPushButton(QStringLiteral("Help"), form.get());
    auto *first = new QPushButton(QStringLiteral("OK"), form.get());
    auto *second = new QPushButton(QStringLiteral("Apply"), form.get());
    plain->setGeometry(10, 10, 75, 23);
    first->setGeometry(100, 40, 75, 23);
    first->setDefault(true);
    second->setGeometry(200, 40, 75, 23);
    second->setDefault(true);
    showAndWait(*form);
    ASSERT_EQ(moves.size(), 1u);
    // Centre of the 75 x 23 button: 37.5 and 11.5 rounded to even give 38 and 12.
    const QPoint origin = first->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(moves[0], origin + QPoint(38, 12));

    moves.clear();
    // A form whose only button is not a default one gives no move at all.
    auto without = makeForm([](QSForm &c) { c.MoveCursorToDefault(true); });
    new QPushButton(QStringLiteral("OK"), without.get());
    showAndWait(*without);
    EXPECT_TRUE(moves.empty());
    QSForm::SetPointerMover(previous);
}

TEST_F(FormPersistence, StoredPropertiesComeBackAndDefaultsAreLeftOut) {
    QSForm control;
    controls::PropertyBag empty;
    // A control left at its defaults writes nothing.
    control.WriteProperties(empty);
    EXPECT_TRUE(empty.isEmpty());

    QSignalSpy changed(&control, &QSForm::PropertyChanged);
    control.DefaultHeight(5000);
    control.DefaultPosition(QSForm::BottomRight);
    control.EnableEscape(false);
    control.SectionName(QStringLiteral("frmDeckMain"));
    // Each of the four setters signals once, with the property's name as the first argument.
    EXPECT_EQ(changed.size(), 4);
    EXPECT_EQ(changed[3][0].toString(), "SectionName");
    controls::PropertyBag bag;
    control.WriteProperties(bag);
    EXPECT_EQ(bag.names(),
              QStringList({"DefaultHeight", "DefaultPosition", "EnableEscape", "SectionName"}));
    QSForm copy;
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.DefaultHeight(), 5000);
    EXPECT_EQ(copy.DefaultPosition(), QSForm::BottomRight);
    EXPECT_FALSE(copy.EnableEscape());
    // StartAtLastSize is not in the bag, so the copy keeps its own default, true.
    EXPECT_TRUE(copy.StartAtLastSize());
    EXPECT_EQ(copy.SectionName(), "frmDeckMain");
}

// --- Forms in the main window's document area -----------------------------------------------

TEST_F(ChildFormPersistence, DefaultPositionsPlaceTheFrameInTheArea) {
    // Places are measured in the area's viewport, where the sub-windows lie.
    const QSize client = area->viewport()->size();
    // Half of a value, rounded half-even: 339 gives 169.5, which becomes 170, and 338 gives 169.
    auto half = [](int twiceValue) {
        return static_cast<int>(vx::RoundHalfEven(twiceValue / 2.0, 0));
    };
    struct Case {
        int position;
        QPoint expected;
    };
    // 300 x 200 is the default size, so right and bottom are the places where the frame touches
    // the far edges.
    const int right = client.width() - 300;
    const int bottom = client.height() - 200;
    const std::vector<Case> cases = {
        {QSForm::TopLeft, {0, 0}},
        {QSForm::TopRight, {right, 0}},
        {QSForm::BottomLeft, {0, bottom}},
        {QSForm::BottomRight, {right, bottom}},
        {QSForm::CentreOverParent, {half(right), half(bottom)}},
        {QSForm::BottomCentreOverParent, {half(right), bottom}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        QMdiSubWindow *frame = open([&c](QSForm &q) {
            q.DefaultPosition(c.position);
            q.StartAtLastPosition(false);
        });
        // The frame, title bar included, gets the default size.
        EXPECT_EQ(frame->geometry(), QRect(c.expected, QSize(300, 200)));
        // Each case closes its frame and opens a new one under the same section.
        frame->close();
    }
}

TEST_F(ChildFormPersistence, CloseSavesThePlaceInTheAreaAndReopeningRestoresIt) {
    QMdiSubWindow *frame = open();
    // At 15 twips a pixel, 25, 35, 320 and 210 pixels give 375, 525, 4800 and 3150.
    frame->setGeometry(25, 35, 320, 210);
    frame->close();
    EXPECT_EQ(key("LastLeft"), "375");
    EXPECT_EQ(key("LastTop"), "525");
    EXPECT_EQ(key("LastWidth"), "4800");
    EXPECT_EQ(key("LastHeight"), "3150");

    // frame is taken afresh from open, because the closed one is not used again.
    frame = open();
    EXPECT_EQ(frame->geometry(), QRect(25, 35, 320, 210));
}

TEST_F(ChildFormPersistence, PlaceOutsideTheAreaGivesTheDefaultPlace) {
    // -9000 twips is -600 pixels, left of the area. The top of 10 pixels lies inside, yet the
    // whole place falls back to the default.
    store("LastLeft", "-9000");
    store("LastTop", "150");
    QMdiSubWindow *frame = open([](QSForm &c) { c.DefaultPosition(QSForm::TopLeft); });
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
}

TEST_F(ChildFormPersistence, MinimisedChildCarriesTheSuffixAndEscapeClosesIt) {
    QMdiSubWindow *frame = open();
    frame->showMinimized();
    QApplication::processEvents();
    EXPECT_EQ(frame->windowTitle(), "Deck [Minimized]");
    frame->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(frame->windowTitle(), "Deck");

    // Closing may delete the frame, so a guarded pointer lets the check accept either a deleted
    // frame or a hidden one.
    QPointer<QMdiSubWindow> guard(frame);
    auto *edit = new QLineEdit(frame->widget());
    edit->show();
    area->setActiveSubWindow(frame);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    // Escape is left as the control starts, and the close it causes saves a normal state.
    EXPECT_EQ(key("WindowState"), "0");
}

TEST_F(ChildFormPersistence, MainWindowGetsSizeAndPlaceOnly) {
    HelpLineStandIn help;
    help.Text(QStringLiteral("Ready"));
    QMainWindow window;
    window.setCentralWidget(new QMdiArea(&window));
    // The control sits on the main window itself, not on a form in the area.
    auto *control = new QSForm(&window);
    configure(*control);
    control->HelpLine(&help);
    control->DefaultPosition(QSForm::TopLeft);
    EXPECT_TRUE(control->hostIsMainWindow());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Without a file the main window gets the default size at TopLeft, as a form of its own does.
    EXPECT_EQ(window.frameGeometry(), QRect(0, 0, 300, 200));
    window.showMinimized();
    QApplication::processEvents();
    // Unlike a form, a minimised main window's caption gets no suffix.
    EXPECT_FALSE(window.windowTitle().endsWith(QSForm::MinimizedSuffix));
    window.showNormal();
    window.close();
    // 3000 twips is 200 px, the height it opened with.
    EXPECT_EQ(key("LastHeight"), "3000");
    EXPECT_EQ(help.Text(), "Ready") << "the main window leaves the help line alone";
}
