/*
 * Drives small dialogs with QTest keys and checks focus and selection afterwards. The subjects are
 * the Enter/Esc navigator, the selection an editor gets on entry, ModalRunner with its scripted
 * steps, and Tab inside a DBGrid. The Teclado fixture builds one form per test and counts button
 * clicks in oks and saidas, so a test can tell moving on from pressing. While ModalRunner::exec
 * blocks until the dialog closes, the dialog is driven either by a ModalScript made active through
 * a ScriptScope or by a zero-delay timer queued just before exec.
 */
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/SelecaoAoEntrar.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A form with two filled editors, a spin box and two buttons, under the Enter/Esc navigator.
class Teclado : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture owns the dialog, and every widget below is its child, so the whole form is
        // deleted with the fixture after each test.
        form = std::make_unique<QDialog>();
        form->setObjectName(QStringLiteral("frmTeclado"));
        auto* layout = new QVBoxLayout(form.get());
        codigo = new QLineEdit(QStringLiteral("0007"), form.get());
        senha = new QLineEdit(QStringLiteral("errada"), form.get());
        quantidade = new QSpinBox(form.get());
        quantidade->setValue(12);
        ok = new QPushButton(QStringLiteral("&Ok"), form.get());
        // With autoDefault off, neither button becomes the dialog's default button. A Return in an
        // editor is then left to the navigator rather than to the dialog's default-button
        // handling.
        ok->setAutoDefault(false);
        sair = new QPushButton(QStringLiteral("&Sair"), form.get());
        sair->setAutoDefault(false);
        // The widgets were created in this order, which is also their Tab chain: codigo, senha,
        // quantidade, ok, sair. The Enter, Esc and Tab steps in the tests depend on it.
        for (QWidget* w : {static_cast<QWidget*>(codigo), static_cast<QWidget*>(senha),
                           static_cast<QWidget*>(quantidade), static_cast<QWidget*>(ok), static_cast<QWidget*>(sair)}) {
            layout->addWidget(w);
        }
        // Each counter goes up by one per click, so the tests can tell a press from a mere move of
        // the focus.
        QObject::connect(ok, &QPushButton::clicked, [this] { ++oks; });
        QObject::connect(sair, &QPushButton::clicked, [this] { ++saidas; });
        // The navigator is parented to the form and is deleted with it; no pointer to it is kept.
        new ui::EnterEscNavigator(form.get());
        form->show();
        // Focus checks such as hasFocus only hold in the active window, so the form is made active
        // directly instead of waiting for the window system.
        QApplication::setActiveWindow(form.get());
    }

    std::unique_ptr<QDialog> form;
    QLineEdit* codigo = nullptr;
    QLineEdit* senha = nullptr;
    QSpinBox* quantidade = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* sair = nullptr;
    int oks = 0;
    int saidas = 0;
};

TEST_F(Teclado, EnterOnAFocusedButtonPressesItAndMovesOnOnlyFromEditors)
{
    codigo->setFocus();
    QTest::keyClick(codigo, Qt::Key_Return);
    EXPECT_TRUE(senha->hasFocus());
    QTest::keyClick(senha, Qt::Key_Return);
    // The spin box holds the focus here, so the key is sent to whatever widget the application
    // reports as focused inside it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(ok->hasFocus());
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(oks, 1) << "Enter on the focused button presses it";
    EXPECT_TRUE(ok->hasFocus()) << "and does not move on";
    // The keypad Enter is sent with KeypadModifier, as a real keypad key arrives. It presses the
    // button like Return does, so oks goes from 1 to 2.
    QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(oks, 2);
    EXPECT_EQ(saidas, 0);
    // Tab follows the plain focus chain from ok to sair. saidas counts only sair, so it stays 0
    // until the next Return.
    QTest::keyClick(ok, Qt::Key_Tab);
    QTest::keyClick(sair, Qt::Key_Return);
    EXPECT_EQ(saidas, 1);
    // Esc still moves back from a button.
    QTest::keyClick(sair, Qt::Key_Escape);
    // Esc moved from sair back to ok without clicking either button, so oks is still 2 and saidas
    // still 1.
    EXPECT_TRUE(ok->hasFocus());
    EXPECT_EQ(oks, 2);
}

TEST_F(Teclado, AnEditorEnteredByKeysOrByTheProgramSelectsItsWholeText)
{
    codigo->setFocus();
    QTest::keyClick(codigo, Qt::Key_Return);
    ASSERT_TRUE(senha->hasFocus());
    // The selection covers the whole text, so the next keys replace it instead of being inserted.
    EXPECT_EQ(senha->selectedText(), QStringLiteral("errada")) << "Enter moved into it";
    QTest::keyClicks(senha, QStringLiteral("certa"));
    EXPECT_EQ(senha->text(), QStringLiteral("certa")) << "what is typed replaces the whole text";
    QTest::keyClick(senha, Qt::Key_Escape);
    // Leaving senha with Esc and coming back into codigo selects codigo's whole text as well.
    EXPECT_EQ(codigo->selectedText(), QStringLiteral("0007")) << "Esc moved back into it";
    QTest::keyClick(codigo, Qt::Key_Tab);
    EXPECT_EQ(senha->selectedText(), QStringLiteral("certa")) << "Tab";
    QTest::keyClick(senha, Qt::Key_Tab);
    // The spin box edits through an inner QLineEdit, which is where the selection of the value 12
    // is read.
    EXPECT_EQ(quantidade->findChild<QLineEdit*>()->selectedText(), QStringLiteral("12")) << "spin box";

    // The program focusing an editor selects it; a mouse click only places the cursor.
    codigo->deselect();
    // Clearing the selection first means that any selection read next was made by this focus
    // change itself.
    codigo->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(codigo->selectedText(), QStringLiteral("0007"));
    senha->deselect();
    senha->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(senha->hasSelectedText());
}

TEST_F(Teclado, FocaSelecionandoSelectsAlsoTheEditorThatHasTheFocusAlready)
{
    senha->setFocus();
    // The cursor goes to the end without selecting. senha already has the focus, so no focus
    // change can produce a selection here.
    senha->end(false);
    ASSERT_FALSE(senha->hasSelectedText());
    // The editor already holds the focus, so the whole text must be selected without any focus
    // event.
    ui::focaSelecionando(senha);
    EXPECT_TRUE(senha->hasFocus());
    EXPECT_EQ(senha->selectedText(), QStringLiteral("errada"));
    // Typing replaces the selected "errada" entirely, so the text is just "nova".
    QTest::keyClicks(senha, QStringLiteral("nova"));
    EXPECT_EQ(senha->text(), QStringLiteral("nova"));
}

TEST(ModalScriptKeys, TypeStepTypesWhereTheFocusStands)
{
    QDialog dialogo;
    dialogo.setObjectName(QStringLiteral("frmDigita"));
    auto* layout = new QVBoxLayout(&dialogo);
    auto* edit = new QLineEdit(QStringLiteral("abc"), &dialogo);
    layout->addWidget(edit);
    edit->setFocus();
    ui::ModalScript script;
    // The dialog is matched by its objectName, and the steps run in order. End puts the cursor
    // after "abc", the text is typed at the cursor, and accept ends exec.
    script.expect(QStringLiteral("frmDigita"))
        .key(Qt::Key_End)
        .type(QStringLiteral("De 1;"))
        .run([](QDialog& d) { d.accept(); });
    // The script only acts while this scope object lives, and exec is called inside it.
    ui::ScriptScope scope(script);
    EXPECT_EQ(ui::ModalRunner::exec(dialogo), QDialog::Accepted);
    // "abc" followed by "De 1;" gives "abcDe 1;". The typing went in at the cursor, and the space
    // and the semicolon passed through unchanged.
    EXPECT_EQ(edit->text(), QStringLiteral("abcDe 1;"));
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(QLatin1Char('\n')).toStdString();
}

// A caller that shows the same dialog again as soon as it closes (one line after another): the
// keyboard handed back to the calling window must not pull the focus out of the dialog shown next.
TEST(ModalRunnerFoco, DialogoReabertoEmSeguidaNaoPerdeOTeclado)
{
    QMainWindow principal;
    auto* fundo = new QLineEdit(&principal);
    principal.setCentralWidget(fundo);
    principal.show();
    QApplication::setActiveWindow(&principal);
    fundo->setFocus();
    // Lets the main window's activation and focus settle before the first dialog is shown.
    QCoreApplication::processEvents();

    QDialog dialogo(&principal);
    dialogo.setObjectName(QStringLiteral("frmLinha"));
    auto* layout = new QVBoxLayout(&dialogo);
    auto* codigo = new QLineEdit(&dialogo);
    auto* ok = new QPushButton(QStringLiteral("&OK"), &dialogo);
    layout->addWidget(codigo);
    layout->addWidget(ok);

    int saidasDoCodigo = 0;
    bool mostrando = false;
    // While mostrando is true, a focus move away from codigo is counted as the dialog losing the
    // keyboard.
    const auto conexao = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget* antigo, QWidget*) {
        if (mostrando && antigo == codigo) {
            ++saidasDoCodigo;
        }
    });
    QList<QWidget*> ativas;
    QList<QWidget*> focos;
    // Three runs in a row, each shown right after the previous one closes.
    for (int vez = 0; vez < 3; ++vez) {
        // The timer has the dialog as its context and no delay, so it fires from inside exec's own
        // event loop once exec has started.
        QTimer::singleShot(0, &dialogo, [&] {
            codigo->setFocus();
            mostrando = true;
            // Several passes give a pending hand-back of the keyboard to the main window time to
            // arrive. It would then show up as a count in saidasDoCodigo or as a different active
            // or focus widget.
            for (int i = 0; i < 5; ++i) {
                QCoreApplication::processEvents();
            }
            ativas << QApplication::activeWindow();
            focos << QApplication::focusWidget();
            // The flag is cleared before the focus is moved to ok on purpose, so that deliberate
            // move off codigo is not counted.
            mostrando = false;
            ok->setFocus();
            dialogo.accept();
        });
        EXPECT_EQ(ui::ModalRunner::exec(dialogo), QDialog::Accepted);
    }
    QObject::disconnect(conexao);
    EXPECT_EQ(saidasDoCodigo, 0);
    EXPECT_EQ(ativas, (QList<QWidget*>{&dialogo, &dialogo, &dialogo}));
    EXPECT_EQ(focos, (QList<QWidget*>{codigo, codigo, codigo}));
    // Once the caller is back in its own loop the keyboard is its again.
    for (int i = 0; i < 5; ++i) {
        // With no dialog open, these passes deliver the activation handed back to the main window.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(QApplication::activeWindow(), &principal);
}

// A grid that is only read lets Tab and Shift+Tab go on to the window's other fields (a list
// must never hold the keyboard); an editable grid keeps Tab for its cells.
TEST(TecladoGrade, TabSaiDaGradeSoDeLeitura)
{
    // A two-row in-memory table gives the grid cells to move between. It is positioned on the
    // first record before being attached.
    db::MemTable itens{QStringLiteral("ITENS")};
    itens.addField(QStringLiteral("CODIGO"), db::FieldType::Integer);
    itens.addField(QStringLiteral("DESCRICAO"), db::FieldType::String, 20);
    itens.createDataSet();
    itens.appendRecord({1, QStringLiteral("PARAFUSO")});
    itens.appendRecord({2, QStringLiteral("PORCA")});
    itens.first();
    QDialog form;
    auto* layout = new QVBoxLayout(&form);
    auto* antes = new QLineEdit(&form);
    auto* grade = new ui::DBGrid(&form);
    auto* depois = new QLineEdit(&form);
    layout->addWidget(antes);
    layout->addWidget(grade);
    layout->addWidget(depois);
    grade->setDataSet(&itens);
    form.show();
    QApplication::setActiveWindow(&form);
    // Keys go to the grid's inner table view, which is where the focus sits during the cases.
    QTableView* view = grade->view();
    struct Caso
    {
        const char* nome;
        bool editavel;
        Qt::Key tecla;
        QWidget* esperado; // nullptr: the focus stays in the grid
    };
    const Caso casos[] = {
        {"lida, Tab", false, Qt::Key_Tab, depois},
        {"lida, Shift+Tab", false, Qt::Key_Backtab, antes},
        {"editavel, Tab", true, Qt::Key_Tab, nullptr},
    };
    // Each case resets the editable flag, the focus and the current cell to row 0, column 0, so no
    // case depends on where the previous one left the focus.
    for (const Caso& c : casos) {
        grade->setEditable(c.editavel);
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, 0));
        ASSERT_TRUE(view->hasFocus()) << c.nome;
        QTest::keyClick(view, c.tecla);
        QWidget* foco = QApplication::focusWidget();
        if (c.esperado != nullptr) {
            EXPECT_EQ(foco, c.esperado) << c.nome;
        } else {
            // In an editable grid, Tab stays inside and moves the current cell from column 0 to
            // column 1.
            EXPECT_EQ(foco, view) << c.nome;
            EXPECT_EQ(view->currentIndex().column(), 1) << c.nome << ": Tab moved to the next cell";
        }
    }
    // Detaches the grid from the table before the locals are destroyed.
    grade->setDataSet(nullptr);
}

} // namespace
