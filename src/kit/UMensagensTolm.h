#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kit {

// Kind of a message: its picture and title.
enum class TTipoMensagem { MsAtencao, MsErro, MsInformacao, MsConfirmacao, MsSimples, MsListaOpcoes };

// The twelve buttons of the button table, in table order (ordinals 0 to 11).
enum class TBotoesMensagem {
    BtSim, BtNao, BtOk, BtCancelar, BtAborte, BtRepetir, BtIgnorar, BtTudo, BtTudoNao, BtTudoSim,
    BtAjuda, BtDesbloqueio
};

// A set of buttons stored in 16 bits (bit n = the button of ordinal n).
class TMsgBotoes
{
public:
    constexpr TMsgBotoes() = default;
    constexpr TMsgBotoes(std::initializer_list<TBotoesMensagem> botoes)
    {
        for (TBotoesMensagem botao : botoes) {
            m_bits = quint16(m_bits | (1u << unsigned(botao)));
        }
    }
    static constexpr TMsgBotoes fromBits(quint16 bits) { TMsgBotoes set; set.m_bits = bits; return set; }
    constexpr bool contains(TBotoesMensagem botao) const { return (m_bits >> unsigned(botao)) & 1u; }
    constexpr quint16 bits() const { return m_bits; }
    constexpr bool isEmpty() const { return m_bits == 0; }

private:
    quint16 m_bits = 0;
};

// The modal results of the original (the numbers MSG_DLG answers).
namespace mr {
constexpr int None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7,
              All = 8, NoToAll = 9, YesToAll = 10, Desbloqueio = 20;
}

// One row of the button table.
struct BotaoMensagem
{
    TBotoesMensagem membro;
    const char* nome;
    const char* legenda;
    int resultado;
    int imagem;
};
const BotaoMensagem& botaoDaTabela(TBotoesMensagem botao);

// The message dialog of both programs: a kind (picture and title), a centred text in a
// fixed-pitch font and a row of buttons from the button table. Every message, confirmation,
// option choice and supervisor release goes through the class operations below, which create
// the dialog, run it through ui::ModalRunner and free it before returning.
//
// Keys: Enter clicks the focused button (the default one at first: Ok, else Sim, else Repetir);
// Esc clicks Cancelar, else Não, else closes a box that has Ok, but never the option list, which
// only Enter or Alt+O close; Alt+O closes a box that has Ok;
// in the option list the focus starts on the chosen option (the first when none is) and the arrows
// (Down/Right, Up/Left) move the choice one option, stopping at the ends, from the option or Ok;
// F2 runs the supervisor login when the operation allowed it. The unlock button runs it always.
// A successful supervisor login answers the box with mrYes; a failed or cancelled one leaves the
// box open.
//
// What differs between the programs comes from the registered profile (kit::perfil()): the
// default width (Sarvel 380, Quintor 365), the supervisor box's buttons (Quintor: Ok, which
// closes with false, instead of Cancelar), the option list's fixed prompt and its answer for an
// empty list (Sarvel a blank, Quintor "Z").
//
// Notes:
// - The Ok button has no modal result of its own: it closes the box as a window close does, so
//   MSG_DLG answers mrCancel (2) for it, as the original did.
// - Texts keep CR and CR LF as line breaks.
class TMensagens : public QDialog
{
    Q_OBJECT
public:
    explicit TMensagens(QWidget* parent = nullptr);
    ~TMensagens() override;

    static void MSG_Atencao(const QString& texto);
    static void MSG_Erro(const QString& texto);
    static void MSG_Informacao(const QString& texto);
    static bool MSG_Confirma();
    static bool MSG_Conf_Geral(const QString& texto, int ajuda = 0);
    static bool MSG_Conf_Supervisor(const QString& texto, bool confirmSup = true, int ajuda = 0);
    static int MSG_DLG(const QString& texto, TTipoMensagem tipo, TMsgBotoes botoes, int ajuda = 0);
    // Lines "caption=value"; answers the first character of the chosen value (the profile's answer,
    // a blank or "Z", for an empty list, after an error message).
    static QString MSG_ListaOpcoes(const QStringList& lista, const QString& mensagem, int itemIndex);

    // Asks the application's help for a help context (the help button); no help by default.
    static void defineAjuda(std::function<void(int)> ajuda);

    // What the dialog on display shows (tests and snapshots).
    TTipoMensagem caracteristicas() const { return m_tipo; }
    QString texto() const;
    QList<QPushButton*> botoes() const;
    QPushButton* botao(TBotoesMensagem membro) const;
    QWidget* painelBotoes() const { return m_pnlBotao; }
    QWidget* painelFundo() const { return m_pnlFundo; }
    QSize tamanhoTexto() const;

    // Runs the display routine on this instance (the class operations use it).
    int MostraMensagem(const QString& texto, TTipoMensagem tipo, bool confirmSup, int ajuda, TMsgBotoes botoes);

    // The text panel's colour: sky blue lightened halfway to white.
    static QColor corPainelTexto();
    static QPixmap figura(TTipoMensagem tipo);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AjustaAparencia(TTipoMensagem tipo);
    void ConfirmaSupervisor();
    void criaBotoes(TMsgBotoes botoes);
    void fechaComoJanela();
    bool trataTecla(QKeyEvent* event);
    bool moveEscolha(int tecla);
    static bool teclaDoDialogo(const QKeyEvent* event);
    void preparaLista(const QStringList& legendas, int itemIndex);
    int escolhido() const;

    TTipoMensagem m_tipo = TTipoMensagem::MsSimples;
    int m_helpContext = 0;
    bool m_confirmarSupervisor = false;
    QPushButton* m_default = nullptr;
    QPushButton* m_cancel = nullptr;
    QLabel* m_titulo = nullptr;
    QWidget* m_pnlFundo = nullptr;
    QLabel* m_imgMensagem = nullptr;
    QFrame* m_pnlTopo = nullptr;
    QLabel* m_lblTexto = nullptr;
    QWidget* m_pnlCentral = nullptr;
    QWidget* m_pnlBotao = nullptr;
    QList<QRadioButton*> m_opcoes;
    QButtonGroup* m_grupoOpcoes = nullptr;
};

} // namespace kit
