/*
 * Tests TMensagens, the kit's message dialog: the title for each message kind, the button table
 * and its result codes, the keys that answer a confirmation, the growth of the dialog with its
 * text, the centring of the button row, and the option list with its arrow keys. Each test
 * declares a ModalScript under a ScriptScope, listing in order the dialogs expected with a text
 * fragment and the keys, presses or callbacks that answer them. ModalRunner's records keep each
 * title and result. BeepRecorder captures the tones that are played. TearDown resets the default
 * profile and fails on script errors or unused steps.
 */
#include "PerfisDeTeste.h"

#include "kit/Programa.h"
#include "kit/UMensagensTolm.h"
#include "platform/ui/ModalRunner.h"
#include "platform/os/BeepRecorder.h"

#include <QPushButton>
#include <QRadioButton>

#include <QLabel>

#include <gtest/gtest.h>

using kit::TBotoesMensagem;
using kit::TMensagens;
using kit::TTipoMensagem;

namespace {

class Mensagens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ui::ModalRunner::clearRecords();
        kit::definePerfil(kittest::perfilPadrao());
    }
    void TearDown() override
    {
        kit::definePerfil(kittest::perfilPadrao());
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
        EXPECT_FALSE(script.hasSteps()) << "steps left over";
    }

    ui::ModalScript script;
    // Collects the requested tones instead of sounding them; the confirmation test reads them.
    os::BeepRecorder tones;
};

TEST_F(Mensagens, ConfirmationKeysAndButtons)
{
    struct Caso
    {
        const char* descricao;
        // Adds this case's answer to the step the loop has just created.
        std::function<void(ui::ModalScript::StepBuilder&)> resposta;
        bool esperado;
    };
    // F2 does not answer this box, so its step goes on to press Nao, and the call returns false.
    const Caso casos[] = {
        {"Esc answers Não", [](auto& s) { s.key(Qt::Key_Escape); }, false},
        {"Enter answers Sim", [](auto& s) { s.key(Qt::Key_Return); }, true},
        {"&Sim", [](auto& s) { s.press("&Sim"); }, true},
        {"&Não", [](auto& s) { s.press("&Não"); }, false},
        {"F2 without ConfirmSup does nothing, then Não", [](auto& s) { s.key(Qt::Key_F2).press("Nao"); }, false},
    };
    ui::ScriptScope scope(script);
    for (const Caso& caso : casos) {
        auto step = script.expect("Mensagens", "Deseja excluir o registro?");
        caso.resposta(step);
        EXPECT_EQ(TMensagens::MSG_Conf_Geral(QStringLiteral("Deseja excluir o registro?")), caso.esperado)
            << caso.descricao;
    }
    EXPECT_EQ(ui::ModalRunner::records().last().title, QStringLiteral("Confirma !"));
    // Only the first two recorded tones are pinned down; the later boxes may add more.
    ASSERT_GE(tones.count(), 2);
    EXPECT_EQ(tones.calls()[0], (os::BeepRecorder::Call{500, 100}));
    EXPECT_EQ(tones.calls()[1], (os::BeepRecorder::Call{1000, 200}));
}

TEST_F(Mensagens, MessageKindsTitlesAndTheOkButtonClosesAsAWindowClose)
{
    ui::ScriptScope scope(script);
    script.expect("Mensagens", "Cuidado").press("&Ok");
    script.expect("Mensagens", "Falhou").key(Qt::Key_Return);
    // Alt+O acts as the Ok button's mnemonic.
    script.expect("Mensagens", "Pronto").key(Qt::Key_O, Qt::AltModifier);
    script.expect("Mensagens", "Confirma ?").press("&Sim");
    script.expect("Mensagens", "Repete").key(Qt::Key_Return);
    TMensagens::MSG_Atencao(QStringLiteral("Cuidado"));
    TMensagens::MSG_Erro(QStringLiteral("Falhou"));
    TMensagens::MSG_Informacao(QStringLiteral("Pronto"));
    // MSG_Confirma shows its own text, "Confirma ?", and returns true on Sim.
    EXPECT_TRUE(TMensagens::MSG_Confirma());
    EXPECT_EQ(TMensagens::MSG_DLG(QStringLiteral("Repete"), TTipoMensagem::MsSimples,
                                  {TBotoesMensagem::BtAborte, TBotoesMensagem::BtRepetir, TBotoesMensagem::BtIgnorar}),
              kit::mr::Retry);
    const auto& r = ui::ModalRunner::records();
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[0].title, QStringLiteral("Atenção !"));
    // Pressing Ok records Cancel, the same result as closing the window.
    EXPECT_EQ(r[0].result, kit::mr::Cancel);
    EXPECT_EQ(r[1].title, QStringLiteral("Erro !"));
    EXPECT_EQ(r[2].title, QStringLiteral("Informação !"));
    // A plain MsSimples box keeps the generic "Mensagens" title.
    EXPECT_EQ(r[4].title, QStringLiteral("Mensagens"));
}

TEST_F(Mensagens, ButtonTableResultsThroughMsgDlg)
{
    ui::ScriptScope scope(script);
    // Each button closes the box with its own code, except Ok and Cancelar, which both give 2.
    const struct { TBotoesMensagem botao; int resultado; } casos[] = {
        {TBotoesMensagem::BtSim, 6}, {TBotoesMensagem::BtNao, 7}, {TBotoesMensagem::BtOk, 2},
        {TBotoesMensagem::BtCancelar, 2}, {TBotoesMensagem::BtAborte, 3}, {TBotoesMensagem::BtRepetir, 4},
        {TBotoesMensagem::BtIgnorar, 5}, {TBotoesMensagem::BtTudo, 8}, {TBotoesMensagem::BtTudoNao, 9},
        {TBotoesMensagem::BtTudoSim, 10},
    };
    for (const auto& caso : casos) {
        // The press uses the name the kit's button table holds, so the table and the built dialog
        // must agree on it.
        script.expect("Mensagens").press(QString::fromLatin1(kit::botaoDaTabela(caso.botao).nome));
        EXPECT_EQ(TMensagens::MSG_DLG(QStringLiteral("x"), TTipoMensagem::MsAtencao, {caso.botao}), caso.resultado)
            << kit::botaoDaTabela(caso.botao).nome;
    }
}

TEST_F(Mensagens, TextLinesSizesAndColours)
{
    EXPECT_EQ(TMensagens::corPainelTexto(), QColor(0xD3, 0xE4, 0xF8));

    TMensagens curta;
    int largura = 0;
    int altura = 0;
    QString texto;
    ui::ScriptScope scope(script);
    // Reads the size and text while the dialog is showing, then the step presses Ok.
    script.expect("Mensagens").run([&](QDialog& d) {
        largura = d.width();
        altura = d.height();
        texto = static_cast<TMensagens&>(d).texto();
    }).press("&Ok");
    curta.MostraMensagem(QStringLiteral("Linha 1\r\nLinha 2\rLinha 3"), TTipoMensagem::MsAtencao, false, 0,
                         {TBotoesMensagem::BtOk});
    // Both "\r\n" and a lone "\r" become "\n".
    EXPECT_EQ(texto, QStringLiteral("Linha 1\nLinha 2\nLinha 3"));
    // 380 by 179 is the base size for a short text.
    EXPECT_EQ(largura, 380);
    EXPECT_EQ(altura, 179);

    // This profile sets larguraMensagem to 365, and the dialog takes that width.
    kit::definePerfil(kittest::perfilComDiferencas());
    TMensagens quintor;
    script.expect("Mensagens").run([&](QDialog& d) { largura = d.width(); }).press("&Ok");
    quintor.MostraMensagem(QStringLiteral("Curta"), TTipoMensagem::MsAtencao, false, 0, {TBotoesMensagem::BtOk});
    EXPECT_EQ(largura, 365);

    TMensagens longa;
    const QString muitas = QString(QStringLiteral("Uma linha bem mais longa que o limite de largura\n")).repeated(8);
    QSize rotulo;
    int larguraDoTexto = 0;
    script.expect("Mensagens").run([&](QDialog& d) {
        largura = d.width();
        altura = d.height();
        rotulo = static_cast<TMensagens&>(d).tamanhoTexto();
        larguraDoTexto = d.findChild<QLabel*>(QStringLiteral("lbl_Texto_Mensagem"))->width();
    }).press("&Ok");
    longa.MostraMensagem(muitas, TTipoMensagem::MsAtencao, false, 0, {TBotoesMensagem::BtOk});
    // The base label area is 284 by 81; eight long lines must exceed it in both directions for the
    // growth to show.
    ASSERT_GT(rotulo.width(), 284);
    ASSERT_GT(rotulo.height(), 81);
    // The dialog grows by exactly what the label exceeds: a 400-wide label gives 380 + 116 = 496.
    EXPECT_EQ(largura, 380 + rotulo.width() - 284);
    EXPECT_EQ(altura, 179 + rotulo.height() - 81);
    // The label widget must be at least as wide as the text it holds.
    EXPECT_GE(larguraDoTexto, rotulo.width()) << "a long line loses its first letters";
}

TEST_F(Mensagens, ButtonRowIsCentredWithoutTheHelpButton)
{
    ui::ScriptScope scope(script);
    QMap<QString, QRect> posicoes;
    auto lePosicoes = [&](QDialog& d) {
        posicoes.clear();
        for (QPushButton* b : static_cast<TMensagens&>(d).botoes()) {
            posicoes.insert(b->objectName(), b->geometry());
        }
    };
    script.expect("Mensagens").run(lePosicoes).press("&Não");
    TMensagens::MSG_DLG(QStringLiteral("x"), TTipoMensagem::MsConfirmacao,
                        {TBotoesMensagem::BtSim, TBotoesMensagem::BtNao, TBotoesMensagem::BtAjuda});
    // 380 wide, border 3: background 374, row of two 154 → (374 - 6 - 154) / 2 = 107.
    EXPECT_EQ(posicoes.value("Sim"), QRect(107, 8, 75, 25));
    // Nao follows Sim after a 4-pixel gap: 107 + 75 + 4 = 186.
    EXPECT_EQ(posicoes.value("Nao"), QRect(186, 8, 75, 25));
    // The help button sits at the left edge, 30 wide, outside the centred row.
    EXPECT_EQ(posicoes.value("Ajuda"), QRect(0, 8, 30, 25));

    script.expect("Mensagens").run(lePosicoes).press("&Cancelar");
    TMensagens::MSG_Conf_Supervisor(QStringLiteral("Liberar?"));
    EXPECT_EQ(posicoes.value("Cancelar"), QRect(107, 8, 75, 25));
    // Cancelar takes the first slot at 107, and Desbloquear, 105 wide, takes the second at 186.
    EXPECT_EQ(posicoes.value("Desbloquear"), QRect(186, 8, 105, 25));

    // With no buttons nothing ends the dialog, so the step closes it with done(0); the empty map
    // shows that no button was placed.
    script.expect("Mensagens").run(lePosicoes).run([](QDialog& d) { d.done(0); });
    TMensagens::MSG_DLG(QStringLiteral("x"), TTipoMensagem::MsAtencao, {});
    EXPECT_TRUE(posicoes.isEmpty());
}

TEST_F(Mensagens, OptionList)
{
    ui::ScriptScope scope(script);
    // Each entry is "text=answer"; the call returns the answer part of the chosen entry.
    const QStringList lista{QStringLiteral("Impressora=I"), QStringLiteral("Video=V"), QStringLiteral("Cancela=C")};

    script.expect("Mensagens", "Destino").key(Qt::Key_Return);
    // Index 1 pre-selects Video, so Enter returns V.
    EXPECT_EQ(TMensagens::MSG_ListaOpcoes(lista, QStringLiteral("Destino do relatório"), 1), QStringLiteral("V"));

    // The option buttons are named opcao0, opcao1, … by position, so pressing opcao2 chooses
    // Cancela.
    script.expect("Mensagens").press("opcao2").press("&Ok");
    EXPECT_EQ(TMensagens::MSG_ListaOpcoes(lista, QStringLiteral("Destino"), 0), QStringLiteral("C"));

    script.expect("Mensagens", "Lista de Opções sem Itens !").press("&Ok");
    // An empty list shows a notice and returns a single blank.
    EXPECT_EQ(TMensagens::MSG_ListaOpcoes({}, QStringLiteral("Destino"), 0), QStringLiteral(" "));

    // Esc answers nothing: the list stays open until Enter (or Alt+O).
    script.expect("Mensagens", "Destino").key(Qt::Key_Escape).run([](QDialog& d) {
        EXPECT_TRUE(d.isVisible()) << "Esc closed the option list";
    });
    script.expect("Mensagens", "Destino").key(Qt::Key_Return);
    const QString escolha = TMensagens::MSG_ListaOpcoes(lista, QStringLiteral("Destino"), 0);
    // One call used up both steps, so Esc did not end the dialog.
    EXPECT_FALSE(script.hasSteps());
    EXPECT_EQ(escolha, QStringLiteral("I"));

    kit::definePerfil(kittest::perfilComDiferencas());
    script.expect("Mensagens", "Lista de Opções sem Itens !").press("&Ok");
    // This profile returns Z for an empty list instead of a blank.
    EXPECT_EQ(TMensagens::MSG_ListaOpcoes({}, QStringLiteral("Destino"), 0), QStringLiteral("Z"));
    script.expect("Mensagens", "Opções para Seleção !").key(Qt::Key_O, Qt::AltModifier);
    // It also shows its own title, "Opções para Seleção !", in place of the caller's text.
    EXPECT_EQ(TMensagens::MSG_ListaOpcoes(lista, QStringLiteral("ignorado"), 0), QStringLiteral("I"));
}

// The report's destination list opened with "Impressora" chosen: Down then Enter printed on
// "Impressora" all the same, because the arrows did nothing from where the focus started.
TEST_F(Mensagens, OptionListArrowsMoveTheChoice)
{
    ui::ScriptScope scope(script);
    const QStringList lista{QStringLiteral("Impressora=I"), QStringLiteral("Video=V"), QStringLiteral("Cancela=C")};
    // Returns a step callback that appends the name of the focused widget, or "?" when there is
    // none, to the given list.
    auto foco = [](QStringList& focos) {
        return [&focos](QDialog& d) {
            QWidget* w = d.focusWidget();
            focos << (w ? w->objectName() : QStringLiteral("?"));
        };
    };
    struct Caso
    {
        const char* descricao;
        int itemIndex;
        QList<int> teclas;
        QString esperado;
        QStringList focos; // focus at the start and after each arrow
    };
    // With itemIndex -1 the focus still starts on opcao0 but nothing is chosen: Down then chooses
    // the first item, and Enter alone returns the blank.
    const Caso casos[] = {
        {"Down, Enter takes the second", 0, {Qt::Key_Down}, QStringLiteral("V"), {"opcao0", "opcao1"}},
        {"Down twice takes the third", 0, {Qt::Key_Down, Qt::Key_Down}, QStringLiteral("C"),
         {"opcao0", "opcao1", "opcao2"}},
        {"Down stops at the last", 0, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, QStringLiteral("C"),
         {"opcao0", "opcao1", "opcao2", "opcao2"}},
        {"Up stops at the first", 0, {Qt::Key_Up}, QStringLiteral("I"), {"opcao0", "opcao0"}},
        {"Up from the second takes the first", 1, {Qt::Key_Up}, QStringLiteral("I"), {"opcao1", "opcao0"}},
        {"Right and Left as Down and Up", 0, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}, QStringLiteral("V"),
         {"opcao0", "opcao1", "opcao2", "opcao1"}},
        {"none chosen: Down takes the first", -1, {Qt::Key_Down}, QStringLiteral("I"), {"opcao0", "opcao0"}},
        {"none chosen: Enter answers nothing", -1, {}, QStringLiteral(" "), {"opcao0"}},
    };
    for (const Caso& caso : casos) {
        QStringList focos;
        auto step = script.expect("Mensagens", "Destino");
        step.run(foco(focos));
        // A focus reading follows each key, so focos ends up with one entry more than teclas.
        for (int tecla : caso.teclas) {
            step.key(tecla).run(foco(focos));
        }
        step.key(Qt::Key_Return);
        EXPECT_EQ(TMensagens::MSG_ListaOpcoes(lista, QStringLiteral("Destino"), caso.itemIndex), caso.esperado)
            << caso.descricao;
        EXPECT_EQ(focos, caso.focos) << caso.descricao << ": " << focos.join(' ').toStdString();
    }

    // The arrows also work with the focus on Ok.
    script.expect("Mensagens", "Destino")
        .run([](QDialog& d) { d.findChild<QPushButton*>("Ok")->setFocus(); })
        .key(Qt::Key_Down)
        .run([](QDialog& d) { EXPECT_TRUE(d.findChild<QRadioButton*>("opcao1")->hasFocus()); })
        .key(Qt::Key_Return);
    // Down from Ok moves to the option after the pre-selected opcao0, so Enter returns V.
    EXPECT_EQ(TMensagens::MSG_ListaOpcoes(lista, QStringLiteral("Destino"), 0), QStringLiteral("V"));
}

} // namespace
