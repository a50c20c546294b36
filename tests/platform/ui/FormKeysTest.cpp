/*
 * Tests the keyboard rules of forms. ActionList shortcuts win over an editor's own keys unless the
 * action is disabled or hidden, and an inner widget's actions come before its parent's.
 * EnterEscNavigator moves forward on Return or keypad Enter and back on Escape, skipping hidden
 * and disabled controls, and leaves Enter to an open combo list. StatusPanelBar shows a focused
 * button's hint in panel 0. The last test checks that Alt combinations never type into a
 * text-taking control but still reach actions and the form.
 */
#include "platform/ui/ActionList.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/StatusPanelBar.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// A form with three edits, a hidden and a disabled one between them, and a button.
class KeysForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(form.get());
        // The order matters: index 1 is hidden and index 3 disabled below, so navigation from
        // edits[0] must land on edits[2] and then edits[4].
        for (const char* name : {"edt1", "edtOculto", "edt2", "edtDesab", "edt3"}) {
            auto* edit = new QLineEdit(form.get());
            edit->setObjectName(QString::fromLatin1(name));
            layout->addWidget(edit);
            edits << edit;
        }
        // Index 1 is "edtOculto" and index 3 is "edtDesab", matching the names above.
        edits[1]->hide();
        edits[3]->setEnabled(false);
        button = new QPushButton(QStringLiteral("&Gravar"), form.get());
        layout->addWidget(button);
        status = new ui::StatusPanelBar(form.get());
        status->addPanel();
        layout->addWidget(status);
        form->show();
        QApplication::setActiveWindow(form.get());
        // Every test starts with the focus in the first edit.
        edits[0]->setFocus();
    }

    std::unique_ptr<QWidget> form;
    QList<QLineEdit*> edits;
    QPushButton* button = nullptr;
    ui::StatusPanelBar* status = nullptr;
};

TEST_F(KeysForm, ActionKeysWinOverTheEditorsOwnShortcutsAndGatingLetsThemThrough)
{
    ui::ActionList actions(form.get());
    int undone = 0;
    int removed = 0;
    int closed = 0;
    QAction* desfazer = actions.add("actDesfazer", "Desfazer", "Desfaz alterações", QKeySequence(Qt::CTRL | Qt::Key_Z), [&] { ++undone; });
    actions.add("actExcluir", "Excluir", "Excluir registro", QKeySequence(Qt::CTRL | Qt::Key_Delete), [&] { ++removed; });
    QAction* fechar = actions.add("actFechar", "Fechar", "Fechar", QKeySequence(Qt::ALT | Qt::Key_F4), [&] { ++closed; });

    // Typing "abc" gives the editor something its own Ctrl+Z could undo. The text check afterwards
    // shows whether the action or the editor took the key.
    QTest::keyClicks(edits[0], "abc");
    QTest::keyClick(edits[0], Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(edits[0]->text(), QStringLiteral("abc")) << "the editor's undo must not run";
    QTest::keyClick(edits[0], Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(removed, 1);
    QTest::keyClick(edits[0], Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(closed, 1);

    desfazer->setEnabled(false);
    // With the action disabled, Ctrl+Z reaches the QLineEdit's own undo, which removes the "abc"
    // typed earlier and leaves empty text.
    QTest::keyClick(edits[0], Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(undone, 1);
    EXPECT_EQ(edits[0]->text(), QString()) << "a disabled action leaves the key to the editor";
    // A hidden action does not take its shortcut either, so closed stays at 1.
    fechar->setVisible(false);
    QTest::keyClick(edits[0], Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(closed, 1);
}

TEST_F(KeysForm, InnerFormActionsComeBeforeOuterOnes)
{
    ui::ActionList outer(form.get());
    auto* inner = new QWidget(form.get());
    auto* innerEdit = new QLineEdit(inner);
    form->layout()->addWidget(inner);
    ui::ActionList innerActions(inner);
    int outerRuns = 0;
    int innerRuns = 0;
    // Both lists bind F5. The counts show F5 in innerEdit ran only the inner action, and F5 in
    // edits[0], which is outside inner, ran only the outer one.
    outer.add("a", "A", "", QKeySequence(Qt::Key_F5), [&] { ++outerRuns; });
    innerActions.add("b", "B", "", QKeySequence(Qt::Key_F5), [&] { ++innerRuns; });
    QTest::keyClick(innerEdit, Qt::Key_F5);
    QTest::keyClick(edits[0], Qt::Key_F5);
    EXPECT_EQ(innerRuns, 1);
    EXPECT_EQ(outerRuns, 1);
}

TEST_F(KeysForm, EnterAndEscSkipHiddenAndDisabledControls)
{
    ui::EnterEscNavigator navigator(form.get());
    // Return from edits[0] skips the hidden edtOculto. The keypad Enter that follows skips the
    // disabled edtDesab, and Escape walks the same path back.
    QTest::keyClick(edits[0], Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edits[2]);
    QTest::keyClick(edits[2], Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), edits[4]);
    QTest::keyClick(edits[4], Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), edits[2]);
    QTest::keyClick(edits[2], Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), edits[0]);
}

TEST_F(KeysForm, EnterInsideAnOpenListStaysWithTheList)
{
    auto* combo = new QComboBox(form.get());
    combo->addItems({"Um", "Dois"});
    form->layout()->addWidget(combo);
    ui::EnterEscNavigator navigator(form.get());
    combo->setFocus();
    // listaAberta tells whether the combo's popup is showing.
    EXPECT_FALSE(ui::listaAberta(combo));
    combo->showPopup();
    EXPECT_TRUE(ui::listaAberta(combo));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // navegaEnterEsc returns false while the popup is open, leaving Enter to the list. Once the
    // popup is closed it returns true and moves focus off the combo.
    EXPECT_FALSE(ui::navegaEnterEsc(form.get(), enter));
    combo->hidePopup();
    EXPECT_TRUE(ui::navegaEnterEsc(form.get(), enter));
    EXPECT_NE(QApplication::focusWidget(), combo);
}

TEST_F(KeysForm, ButtonHintGoesToPanelZero)
{
    // The hint comes from the button's text "&Gravar" with the ampersand dropped. Focusing a plain
    // edit, which has no hint, leaves panel 0 unchanged.
    status->trackFocusHints(form.get());
    button->setFocus();
    EXPECT_EQ(status->panelText(0), QStringLiteral("  Confirma Gravar"));
    edits[0]->setFocus();
    EXPECT_EQ(status->panelText(0), QStringLiteral("  Confirma Gravar")) << "a plain edit has no hint";
}

// A form that sees the keys its controls leave (as a dialog whose own key handler takes Alt+O).
class FormQueVeTeclas : public QWidget
{
public:
    // Alt-modified keys that reach the form; presses of Alt or Shift themselves are not recorded.
    QList<int> teclasAlt;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->modifiers() & Qt::AltModifier) && event->key() != Qt::Key_Alt && event->key() != Qt::Key_Shift) {
            teclasAlt << event->key();
        }
        // Passes the event on, so the base class still handles it after it is recorded.
        QWidget::keyPressEvent(event);
    }
};

// No Alt combination types into a field: Alt with a letter, a digit or a sign is held back from
// every kind of control that takes text (also a closed list's incremental search), an action's
// Alt key still runs from inside an editor, the form still sees the key, and Alt+Down still opens
// a list.
TEST(FormKeys, AltWithALetterNeverTypesIntoAField)
{
    FormQueVeTeclas form;
    auto* layout = new QVBoxLayout(&form);
    auto* edit = new QLineEdit(&form);
    auto* memo = new QPlainTextEdit(&form);
    auto* spin = new QSpinBox(&form);
    auto* lista = new QComboBox(&form);
    lista->addItems({QStringLiteral("DINHEIRO"), QStringLiteral("ORDEM")});
    auto* editavel = new QComboBox(&form);
    editavel->setEditable(true);
    for (QWidget* w : std::initializer_list<QWidget*>{edit, memo, spin, lista, editavel}) {
        layout->addWidget(w);
    }
    ui::ActionList actions(&form);
    int gravou = 0;
    actions.add("actGravar", "Gravar", "Gravar registro", QKeySequence(Qt::ALT | Qt::Key_G), [&] { ++gravou; });
    new ui::EnterEscNavigator(&form);
    form.show();
    QApplication::setActiveWindow(&form);

    struct Tecla
    {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    // Four combinations: Alt with a letter, a digit, Shift and a letter, and a punctuation sign.
    const Tecla teclas[] = {{Qt::Key_O, Qt::AltModifier}, {Qt::Key_2, Qt::AltModifier},
                            {Qt::Key_O, Qt::AltModifier | Qt::ShiftModifier}, {Qt::Key_Comma, Qt::AltModifier}};
    for (QWidget* w : std::initializer_list<QWidget*>{edit, memo, spin, lista, editavel}) {
        w->setFocus();
        ASSERT_TRUE(w->hasFocus()) << w->metaObject()->className();
        form.teclasAlt.clear();
        for (const Tecla& t : teclas) {
            // The keys are sent to QApplication::focusWidget(), which can differ from w when a
            // control hands its focus to an inner editor.
            QTest::keyClick(QApplication::focusWidget(), t.key, t.mods);
        }
        // All four combinations must still reach the form's keyPressEvent from every control.
        EXPECT_EQ(form.teclasAlt.size(), 4) << w->metaObject()->className() << ": the form sees the keys";
        // Alt+G once per control: five controls give gravou == 5 below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
    }
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(memo->toPlainText(), QString());
    EXPECT_EQ(spin->value(), 0);
    // "ORDEM" is at index 1 and starts with O, so an incremental search on Alt+O would have picked
    // it.
    EXPECT_EQ(lista->currentIndex(), 0) << "Alt+O does not pick \"ORDEM\"";
    EXPECT_EQ(editavel->currentText(), QString());
    EXPECT_EQ(gravou, 5) << "Alt+G of the action runs from every control";

    // Plain letters still type; Alt+Down still opens the list.
    QTest::keyClicks(edit, QStringLiteral("ok"));
    EXPECT_EQ(edit->text(), QStringLiteral("ok"));
    lista->setFocus();
    // Alt+Down is the one Alt key a list still acts on: it opens the popup.
    QTest::keyClick(lista, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(lista->view()->isVisible());
    lista->hidePopup();
}

} // namespace
