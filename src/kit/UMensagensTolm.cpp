/*
 * Builds and runs a frameless modal message dialog: a title strip, a text panel with a drawn
 * picture for the message kind, an optional radio-button list, and a row of push buttons taken
 * from a fixed button table. The static MSG_* operations either hand warnings, errors and
 * information to TFilaMensagens or create a dialog on the stack and call MostraMensagem.
 * MostraMensagem sets the text, sizes the form in AjustaAparencia, builds the buttons in
 * criaBotoes, beeps, runs the dialog through ui::ModalRunner and then deletes the buttons. Keys
 * reach trataTecla both through the dialog's own key handling and through an event filter on every
 * button and option, so the dialog's keys work whichever child has focus. The help callback is one
 * process-wide function shared by every instance.
 */
#include "kit/UMensagensTolm.h"

#include "kit/Programa.h"
#include "kit/U_CPP013.h"
#include "kit/FilaMensagens.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Tone.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace kit {

namespace {

// Outer margin of the whole layout; criaBotoes subtracts it twice more when centring the button
// row.
constexpr int kBordaForm = 3;
// The form as laid out at design time; the size rules below grow it from there.
constexpr int kLarguraProjeto = 356;
// AjustaAparencia adds kAlturaProjeto - 35 = 98 to the height of a tall text to get the form
// height.
constexpr int kAlturaProjeto = 133;
// Fixed height of the button panel; buttons sit (41 - 25) / 2 = 8 pixels from its top.
constexpr int kAlturaPainelBotao = 41;
// A row of n buttons takes 75n + 4(n - 1) pixels, e.g. 233 for three.
constexpr int kLarguraBotao = 75;
constexpr int kAlturaBotao = 25;
constexpr int kEspacoBotoes = 4;
const QColor kAzulCeu(0xA6, 0xCA, 0xF0);   // TColor $F0CAA6
const QColor kAzulMarinho(0x00, 0x00, 0x80);

// botaoDaTabela indexes this array by enum ordinal, so rows must stay in enum order; the order is
// also the left-to-right order of the buttons. nome becomes the button's object name, resultado is
// what a plain button passes to done(), and imagem selects the glyph. Ok and Ajuda carry mr::None
// because their clicks go to other slots.
const BotaoMensagem kTabela[] = {
    {TBotoesMensagem::BtSim, "Sim", "&Sim", mr::Yes, 0},
    {TBotoesMensagem::BtNao, "Nao", "&Não", mr::No, 1},
    {TBotoesMensagem::BtOk, "Ok", "&Ok", mr::None, 2},
    {TBotoesMensagem::BtCancelar, "Cancelar", "&Cancelar", mr::Cancel, 3},
    {TBotoesMensagem::BtAborte, "Abortar", "&Abortar", mr::Abort, 4},
    {TBotoesMensagem::BtRepetir, "Repetir", "&Repetir", mr::Retry, 5},
    {TBotoesMensagem::BtIgnorar, "Ignorar", "&Ignorar", mr::Ignore, 6},
    {TBotoesMensagem::BtTudo, "Todos", "&Todos", mr::All, 7},
    {TBotoesMensagem::BtTudoNao, "Tudo_Nao", "T&udo Não", mr::NoToAll, 8},
    {TBotoesMensagem::BtTudoSim, "Tudo_Sim", "Tu&do Sim", mr::YesToAll, 9},
    {TBotoesMensagem::BtAjuda, "Ajuda", "", mr::None, 10},
    {TBotoesMensagem::BtDesbloqueio, "Desbloquear", "Desbloquear[F2]", mr::Desbloqueio, 12},
};

// A function-local static gives one shared callback, built on first use; it stays empty until
// defineAjuda sets it, and the help button checks it before calling.
std::function<void(int)>& ajudaDaAplicacao()
{
    static std::function<void(int)> ajuda;
    return ajuda;
}

// CR LF must be replaced before lone CR, or each CR LF would become two breaks; "a\r\nb\rc"
// becomes "a\nb\nc".
QString quebrasDeLinha(QString texto)
{
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

// The glyphs of the buttons (the image list of the original), drawn at 16 pixels.
QIcon glifo(int imagem)
{
    // Filled transparent so only the strokes show on the button face.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    auto pen = [&p](const QColor& cor) { p.setPen(QPen(cor, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); };
    const QColor verde(0x1e, 0x8c, 0x2e);
    const QColor vermelho(0xc6, 0x28, 0x28);
    // Several table rows share a picture (0, 2 and 9 a check; 1, 3 and 8 a cross); any number
    // without a case, such as the unlock button's 12, falls to the default drawing.
    switch (imagem) {
    case 0: case 2: case 9:
        pen(verde);
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
        break;
    case 1: case 3: case 8:
        pen(vermelho);
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case 4:
        p.setBrush(vermelho);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(2, 2, 12, 12));
        pen(Qt::white);
        p.drawLine(QPointF(5, 8), QPointF(11, 8));
        break;
    case 5:
        pen(QColor(0x1f, 0x5f, 0xb5));
        // Qt arc angles are in sixteenths of a degree: a 280° arc starting at 30°.
        p.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 280 * 16);
        p.drawLine(QPointF(13, 3), QPointF(13, 7));
        break;
    case 6:
        pen(QColor(0x80, 0x80, 0x80));
        p.drawEllipse(QRectF(3, 3, 10, 10));
        p.drawLine(QPointF(5, 11), QPointF(11, 5));
        break;
    case 7:
        pen(verde);
        p.drawPolyline(QPolygonF({QPointF(1, 8.5), QPointF(4, 11.5), QPointF(9, 5)}));
        p.drawPolyline(QPolygonF({QPointF(7, 8.5), QPointF(10, 11.5), QPointF(15, 5)}));
        break;
    case 10:
        p.setBrush(QColor(0x1f, 0x5f, 0xb5));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 8, QFont::Bold));
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
        break;
    default:
        p.setBrush(QColor(0xd4, 0xa0, 0x17));
        p.setPen(QPen(QColor(0x8a, 0x64, 0x00), 1));
        p.drawRoundedRect(QRectF(3, 7, 10, 8), 1.5, 1.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1.8));
        p.drawArc(QRectF(5, 2, 6, 8), 0, 180 * 16);
        p.drawLine(QPointF(5, 6), QPointF(5, 7));
        break;
    }
    return QIcon(pixmap);
}

} // namespace

// No bounds check: every enumerator has exactly one row here, 12 of each.
const BotaoMensagem& botaoDaTabela(TBotoesMensagem botao)
{
    return kTabela[int(botao)];
}

QColor TMensagens::corPainelTexto()
{
    // The tenth is a double; the rest is worked in extended precision, as the original's
    // arithmetic did, so that 8.9 * 5 lands just above the half and rounds up.
    auto clareia = [](int c) {
        // nearbyintl rounds in the current mode, ties to even by default; for blue 240 the tenth
        // is exactly 1.5, 240 + 7.5 = 247.5, which rounds to 248.
        const double decimo = (255 - c) / 10.0;
        return int(std::nearbyintl(static_cast<long double>(c) + static_cast<long double>(decimo) * 5));
    };
    return QColor(clareia(kAzulCeu.red()), clareia(kAzulCeu.green()), clareia(kAzulCeu.blue()));
}

// MsSimples gets a null pixmap, so the image label stays empty. MsAtencao gets a triangle with
// "!". The other kinds get a shaded circle; MsConfirmacao and MsListaOpcoes both reach the default
// branch and get a green "?".
QPixmap TMensagens::figura(TTipoMensagem tipo)
{
    if (tipo == TTipoMensagem::MsSimples) {
        return QPixmap();
    }
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The point size of 1 is a placeholder that setPixelSize(30) replaces.
    QFont fonte(QStringLiteral("Liberation Serif"), 1, QFont::Bold);
    fonte.setPixelSize(30);
    p.setFont(fonte);
    // The shadow is drawn first, offset by 1.5 and 2 pixels, so the shape painted after it covers
    // all but its edge.
    auto sombra = [&p](const QPainterPath& forma) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawPath(forma.translated(1.5, 2));
    };
    QString sinal;
    // White is used only for the circle signs; the triangle's "!" gets its own dark pen.
    QColor corSinal = Qt::white;
    if (tipo == TTipoMensagem::MsAtencao) {
        QPainterPath triangulo;
        triangulo.moveTo(24, 3);
        triangulo.lineTo(45, 42);
        triangulo.lineTo(3, 42);
        triangulo.closeSubpath();
        sombra(triangulo);
        QLinearGradient grad(0, 3, 0, 42);
        grad.setColorAt(0, QColor(0xff, 0xe0, 0x66));
        grad.setColorAt(1, QColor(0xf2, 0xa9, 0x00));
        p.setBrush(grad);
        p.setPen(QPen(QColor(0xa8, 0x6d, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(triangulo);
        p.setPen(QColor(0x30, 0x20, 0x00));
        p.drawText(QRectF(0, 12, 48, 32), Qt::AlignCenter, QStringLiteral("!"));
        return pixmap;
    }
    QColor claro;
    QColor escuro;
    switch (tipo) {
    case TTipoMensagem::MsErro:
        claro = QColor(0xf0, 0x5a, 0x4f);
        escuro = QColor(0xb0, 0x18, 0x12);
        sinal = QStringLiteral("×");
        break;
    case TTipoMensagem::MsInformacao:
        claro = QColor(0x5c, 0x9c, 0xe8);
        escuro = QColor(0x16, 0x4f, 0xa8);
        sinal = QStringLiteral("i");
        break;
    default:
        claro = QColor(0x5c, 0xc0, 0x6e);
        escuro = QColor(0x1c, 0x7c, 0x31);
        sinal = QStringLiteral("?");
        break;
    }
    QPainterPath circulo;
    circulo.addEllipse(QRectF(4, 4, 40, 40));
    sombra(circulo);
    QRadialGradient grad(QPointF(18, 14), 34);
    grad.setColorAt(0, claro.lighter(130));
    grad.setColorAt(0.5, claro);
    grad.setColorAt(1, escuro);
    p.setBrush(grad);
    p.setPen(QPen(escuro.darker(120), 1.2));
    p.drawPath(circulo);
    p.setPen(corSinal);
    p.drawText(QRectF(4, 3, 40, 40), Qt::AlignCenter, sinal);
    return pixmap;
}

// The stylesheet selectors match the object names set below, so renaming a widget drops its
// styling.
TMensagens::TMensagens(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Mensagens"));
    setWindowTitle(QStringLiteral("Mensagens"));
    // Without WA_StyledBackground the QDialog#Mensagens background would not be painted.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral(
        "QDialog#Mensagens { background: #3d6fb6; }"
        "QLabel#Titulo { color: #15325c; font-weight: bold; padding-left: 6px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #eef4fc, stop:0.5 #d9e6f6, stop:1 #c2d6f0); }"
        "QFrame#Pnl_Fundo { background: #a6caf0; }"
        "QWidget#Pnl_Botao { background: #a6caf0; }"
        "QFrame#Rodape { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d9e6f6, stop:1 #bcd2ee); }"
        "QPushButton { color: #10284a; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dde8f6);"
        " border: 1px solid #7a9cc8; border-radius: 3px; padding: 0 1px; font-size: 11px; }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff5cc, stop:1 #ffd966);"
        " border-color: #e3b53d; }"
        "QPushButton:focus { border: 2px solid #3d6fb6; }"
        "QPushButton:pressed { background: #ffbd57; }"
        "QRadioButton { color: #000080; font-weight: bold; }"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBordaForm, kBordaForm, kBordaForm, kBordaForm);
    layout->setSpacing(0);

    // The 24-pixel title height is counted again in MSG_ListaOpcoes' height formula.
    m_titulo = new QLabel(this);
    m_titulo->setObjectName(QStringLiteral("Titulo"));
    m_titulo->setFixedHeight(24);
    m_titulo->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_titulo);

    auto* fundo = new QFrame(this);
    fundo->setObjectName(QStringLiteral("Pnl_Fundo"));
    m_pnlFundo = fundo;
    auto* fundoLayout = new QHBoxLayout(fundo);
    fundoLayout->setContentsMargins(4, 4, 4, 4);
    fundoLayout->setSpacing(4);
    m_pnlTopo = new QFrame(fundo);
    m_pnlTopo->setObjectName(QStringLiteral("Pnl_Topo"));
    m_pnlTopo->setFrameShape(QFrame::StyledPanel);
    // The panel colour is computed once per dialog from corPainelTexto and written into its own
    // stylesheet.
    m_pnlTopo->setStyleSheet(QStringLiteral("QFrame#Pnl_Topo { background: %1; border: 1px solid #7a9cc8; }")
                                 .arg(corPainelTexto().name()));
    auto* topoLayout = new QVBoxLayout(m_pnlTopo);
    // Narrow side margins: with the frame, the image panel and the spacing, the text keeps the
    // whole width that the dialog's growth rule (text width + 96) gives it.
    topoLayout->setContentsMargins(2, 4, 2, 4);
    m_lblTexto = new QLabel(m_pnlTopo);
    m_lblTexto->setObjectName(QStringLiteral("lbl_Texto_Mensagem"));
    m_lblTexto->setAlignment(Qt::AlignCenter);
    QFont fonte(QStringLiteral("Liberation Mono"));
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setPixelSize(13);
    fonte.setBold(true);
    m_lblTexto->setFont(fonte);
    m_lblTexto->setStyleSheet(QStringLiteral("color: #000080; background: transparent;"));
    topoLayout->addWidget(m_lblTexto, 1);
    // Stays hidden until preparaLista fills it with radio buttons.
    m_pnlCentral = new QWidget(m_pnlTopo);
    m_pnlCentral->setObjectName(QStringLiteral("Pnl_Central"));
    m_pnlCentral->hide();
    topoLayout->addWidget(m_pnlCentral);
    fundoLayout->addWidget(m_pnlTopo, 1);
    auto* pnlImagem = new QWidget(fundo);
    pnlImagem->setObjectName(QStringLiteral("Pnl_Imagem"));
    // Fixed width, so the picture's column does not change with the text.
    pnlImagem->setFixedWidth(71);
    auto* imagemLayout = new QVBoxLayout(pnlImagem);
    imagemLayout->setContentsMargins(0, 0, 0, 0);
    m_imgMensagem = new QLabel(pnlImagem);
    m_imgMensagem->setObjectName(QStringLiteral("Img_Mensagem"));
    m_imgMensagem->setAlignment(Qt::AlignCenter);
    imagemLayout->addWidget(m_imgMensagem);
    fundoLayout->addWidget(pnlImagem);
    layout->addWidget(fundo, 1);

    m_pnlBotao = new QWidget(this);
    m_pnlBotao->setObjectName(QStringLiteral("Pnl_Botao"));
    // Pnl_Botao has no layout; criaBotoes places every button by absolute geometry, and the
    // attribute lets its stylesheet background paint.
    m_pnlBotao->setAttribute(Qt::WA_StyledBackground, true);
    m_pnlBotao->setFixedHeight(kAlturaPainelBotao);
    layout->addWidget(m_pnlBotao);

    auto* rodape = new QFrame(this);
    rodape->setObjectName(QStringLiteral("Rodape"));
    // The 10-pixel footer is also counted in MSG_ListaOpcoes' height.
    rodape->setFixedHeight(10);
    layout->addWidget(rodape);

    // Starting size only; AjustaAparencia later fixes the real size.
    resize(kLarguraProjeto, kAlturaProjeto);
}

TMensagens::~TMensagens() = default;

QString TMensagens::texto() const
{
    return m_lblTexto->text();
}

namespace {

// The box never grows wider than the screen: past this width the text wraps at its blanks.
int larguraMaximaTexto(const QWidget& janela)
{
    // Falls back to the primary screen before the dialog is placed on one, and to 1024 pixels when
    // there is no screen at all.
    const QScreen* tela = janela.screen() != nullptr ? janela.screen() : QGuiApplication::primaryScreen();
    const int disponivel = tela != nullptr ? tela->availableGeometry().width() : 1024;
    // On a 1920-pixel screen: 1920 * 9 / 10 = 1728, minus 96, gives 1632; the floor of 284 matches
    // the width below which AjustaAparencia uses the profile width.
    return std::max(284, disponivel * 9 / 10 - (kLarguraProjeto - 260));
}

} // namespace

QSize TMensagens::tamanhoTexto() const
{
    const QFontMetrics metrics(m_lblTexto->font());
    // A 4000-pixel box without wrapping gives the text's natural size, each line measured as it
    // stands.
    const QRect inteira = metrics.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignCenter, m_lblTexto->text());
    const int maximo = larguraMaximaTexto(*this);
    if (inteira.width() <= maximo) {
        return inteira.size();
    }
    // Over the maximum, the text is measured again wrapped at that width, so the width returned is
    // at most maximo.
    return metrics.boundingRect(QRect(0, 0, maximo, 4000), Qt::AlignCenter | Qt::TextWordWrap, m_lblTexto->text())
        .size();
}

QList<QPushButton*> TMensagens::botoes() const
{
    // Direct children only: the radio buttons live in other panels and are never counted; the list
    // follows creation order.
    return m_pnlBotao->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
}

QPushButton* TMensagens::botao(TBotoesMensagem membro) const
{
    // Finds the button by the table's object name; null when the set did not include it.
    return m_pnlBotao->findChild<QPushButton*>(QString::fromLatin1(botaoDaTabela(membro).nome),
                                               Qt::FindDirectChildrenOnly);
}

// Must run after the label's text is set, because it measures it. Word wrap is turned on only when
// tamanhoTexto had to wrap, i.e. the natural width exceeds the measured one. A text 120 pixels
// tall gives 120 + 98 = 218 in height; at 81 or less the height is 179. A 400-pixel text gives 400
// + 96 = 496 in width; at 284 or less the profile width is used.
void TMensagens::AjustaAparencia(TTipoMensagem tipo)
{
    m_tipo = tipo;
    QString titulo;
    switch (tipo) {
    case TTipoMensagem::MsAtencao: titulo = QStringLiteral("Atenção !"); break;
    case TTipoMensagem::MsErro: titulo = QStringLiteral("Erro !"); break;
    case TTipoMensagem::MsInformacao: titulo = QStringLiteral("Informação !"); break;
    case TTipoMensagem::MsConfirmacao:
    case TTipoMensagem::MsListaOpcoes: titulo = QStringLiteral("Confirma !"); break;
    case TTipoMensagem::MsSimples: titulo = QStringLiteral("Mensagens"); break;
    }
    m_imgMensagem->setPixmap(figura(tipo));
    setWindowTitle(titulo);
    m_titulo->setText(titulo);

    const QSize rotulo = tamanhoTexto();
    const QFontMetrics metrics(m_lblTexto->font());
    m_lblTexto->setWordWrap(
        metrics.boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignCenter, m_lblTexto->text()).width() > rotulo.width());
    int altura = height();
    // The option list keeps the height MSG_ListaOpcoes fixed before the call.
    if (tipo != TTipoMensagem::MsListaOpcoes) {
        altura = rotulo.height() > 81 ? rotulo.height() + kAlturaProjeto - 35 : 179;
    }
    const int larguraPadrao = perfil().larguraMensagem;
    const int largura = rotulo.width() > 284 ? rotulo.width() + kLarguraProjeto - 260 : larguraPadrao;
    // Fixed size, so the user cannot resize the frameless box.
    setFixedSize(largura, altura);
}

void TMensagens::criaBotoes(TMsgBotoes conjunto)
{
    const int topo = (kAlturaPainelBotao - kAlturaBotao) / 2;
    int quantos = 0;
    // The help button is left out of the count because it sits at the left edge, outside the
    // centred row.
    for (const BotaoMensagem& linha : kTabela) {
        if (conjunto.contains(linha.membro) && linha.membro != TBotoesMensagem::BtAjuda) {
            ++quantos;
        }
    }
    const int larguraFila = quantos == 0 ? 0 : kLarguraBotao * quantos + kEspacoBotoes * (quantos - 1);
    const int larguraFundo = width() - 2 * kBordaForm;
    // Example: width 380 with Sim and Não gives a row of 154 and a start of (380 - 6 - 6 - 154) /
    // 2 = 107.
    int esquerda = (larguraFundo - 2 * kBordaForm - larguraFila) / 2;

    // Default button: Ok, else Sim, else Repetir; when Repetir is the choice but not in the set,
    // m_default stays null and Enter does nothing.
    TBotoesMensagem padrao = TBotoesMensagem::BtRepetir;
    if (conjunto.contains(TBotoesMensagem::BtOk)) {
        padrao = TBotoesMensagem::BtOk;
    } else if (conjunto.contains(TBotoesMensagem::BtSim)) {
        padrao = TBotoesMensagem::BtSim;
    }
    // Esc target: Cancelar, else Não; with neither in the set m_cancel stays null.
    const TBotoesMensagem cancela = conjunto.contains(TBotoesMensagem::BtCancelar) ? TBotoesMensagem::BtCancelar
                                                                                 : TBotoesMensagem::BtNao;
    m_default = nullptr;
    m_cancel = nullptr;
    for (const BotaoMensagem& linha : kTabela) {
        if (!conjunto.contains(linha.membro)) {
            continue;
        }
        auto* botao = new QPushButton(glifo(linha.imagem), QString::fromUtf8(linha.legenda), m_pnlBotao);
        botao->setObjectName(QString::fromLatin1(linha.nome));
        // Keeps the table's result on the button as a dynamic property.
        botao->setProperty("modalResult", linha.resultado);
        // autoDefault lets Enter click whichever button has focus; keyPressEvent covers Enter when
        // the focus is elsewhere.
        botao->setAutoDefault(true);
        botao->setIconSize(QSize(12, 12));
        botao->setGeometry(esquerda, topo, kLarguraBotao, kAlturaBotao);
        // The filter lets the dialog's keys (F2, Esc, Alt+O and the list arrows) act while a
        // button has focus.
        botao->installEventFilter(this);
        botao->show();
        esquerda += kLarguraBotao + kEspacoBotoes;
        if (linha.membro == padrao) {
            botao->setDefault(true);
            m_default = botao;
        }
        if (linha.membro == cancela) {
            m_cancel = botao;
        }
        switch (linha.membro) {
        case TBotoesMensagem::BtOk:
            // Ok closes the box as a window close does, so its answer is mr::Cancel.
            connect(botao, &QPushButton::clicked, this, &TMensagens::fechaComoJanela);
            break;
        case TBotoesMensagem::BtAjuda:
            botao->setGeometry(0, topo, 30, kAlturaBotao);
            connect(botao, &QPushButton::clicked, this, [this] {
                if (ajudaDaAplicacao()) {
                    // Passes the help context given to MostraMensagem.
                    ajudaDaAplicacao()(m_helpContext);
                }
            });
            break;
        case TBotoesMensagem::BtDesbloqueio:
            // Wider to fit its caption; it runs the supervisor login whether or not the operation
            // allowed F2.
            botao->resize(105, kAlturaBotao);
            connect(botao, &QPushButton::clicked, this, &TMensagens::ConfirmaSupervisor);
            break;
        default: {
            // Copied into the lambda so each button answers its own row's result.
            const int resultado = linha.resultado;
            connect(botao, &QPushButton::clicked, this, [this, resultado] { done(resultado); });
            break;
        }
        }
    }
    // Focus goes to the default button, else to the first button created.
    QPushButton* primeiro = m_default;
    if (primeiro == nullptr) {
        const auto todos = botoes();
        primeiro = todos.isEmpty() ? nullptr : todos.first();
    }
    if (primeiro != nullptr) {
        primeiro->setFocus(Qt::OtherFocusReason);
    }
}

// The order matters: text before AjustaAparencia, which measures it; help context and supervisor
// flag before the buttons that use them; criaBotoes after AjustaAparencia, since it centres on the
// fixed width.
int TMensagens::MostraMensagem(const QString& texto, TTipoMensagem tipo, bool confirmSup, int ajuda, TMsgBotoes conjunto)
{
    m_lblTexto->setText(quebrasDeLinha(texto));
    setProperty("tolmText", m_lblTexto->text());
    AjustaAparencia(tipo);
    m_helpContext = ajuda;
    m_confirmarSupervisor = confirmSup;
    criaBotoes(conjunto);
    // escolhido is -1 when nothing is checked, and then the focus starts on the first option.
    if (tipo == TTipoMensagem::MsListaOpcoes && !m_opcoes.isEmpty()) {
        // The option list starts on its chosen option, so that the arrows start from it.
        const int atual = escolhido();
        m_opcoes[atual < 0 ? 0 : atual]->setFocus(Qt::OtherFocusReason);
    }

    ui::Tone::play(500, 100);
    ui::Tone::play(1000, 200);

    // Blocks until done() is called; its value is returned after the buttons are removed.
    const int resultado = ui::ModalRunner::exec(*this);
    // The buttons are deleted and the pointers cleared, so they do not dangle and a later call can
    // build a new set on the same instance.
    qDeleteAll(botoes());
    m_default = nullptr;
    m_cancel = nullptr;
    return resultado;
}

void TMensagens::fechaComoJanela()
{
    // A window close of a modal form answers mrCancel.
    done(mr::Cancel);
}

// On a login answered mr::Ok the box closes with mr::Yes; otherwise the result is reset to
// mr::None and the box stays open.
void TMensagens::ConfirmaSupervisor()
{
    TFUsuarios usuarios(this);
    if (ui::ModalRunner::exec(usuarios) == mr::Ok) {
        done(mr::Yes);
        return;
    }
    setResult(mr::None);
}

bool TMensagens::trataTecla(QKeyEvent* event)
{
    // The keypad modifier is dropped so keypad keys count as plain keys.
    const Qt::KeyboardModifiers modificadores = event->modifiers() & ~Qt::KeypadModifier;
    // F2 is consumed even when the operation did not allow the supervisor login.
    if (event->key() == Qt::Key_F2 && modificadores == Qt::NoModifier) {
        if (m_confirmarSupervisor) {
            ConfirmaSupervisor();
        }
        return true;
    }
    // Arrows are taken only in the option list and only without modifiers; other kinds let them
    // reach the focused widget.
    if (m_tipo == TTipoMensagem::MsListaOpcoes && modificadores == Qt::NoModifier && moveEscolha(event->key())) {
        return true;
    }
    const bool temOk = botao(TBotoesMensagem::BtOk) != nullptr;
    // Alt+O is always consumed; it closes only a box with Ok or an option list, answering
    // mr::Cancel.
    if (event->key() == Qt::Key_O && modificadores == Qt::AltModifier) {
        if (temOk || m_tipo == TTipoMensagem::MsListaOpcoes) {
            fechaComoJanela();
        }
        return true;
    }
    // Esc is consumed in every case, so a box without Cancelar, Não or Ok is not rejected by it.
    if (event->key() == Qt::Key_Escape && modificadores == Qt::NoModifier) {
        // The option list closes only with Enter or Alt+O: Esc is no answer.
        if (m_tipo == TTipoMensagem::MsListaOpcoes) {
            return true;
        }
        if (m_cancel != nullptr) {
            m_cancel->click();
        } else if (temOk) {
            fechaComoJanela();
        }
        return true;
    }
    // Returning false lets Enter and other keys reach the focused widget or keyPressEvent.
    return false;
}

bool TMensagens::moveEscolha(int tecla)
{
    int passo = 0;
    if (tecla == Qt::Key_Down || tecla == Qt::Key_Right) {
        passo = 1;
    } else if (tecla == Qt::Key_Up || tecla == Qt::Key_Left) {
        passo = -1;
    } else {
        return false;
    }
    // An empty list still consumes the arrow.
    if (m_opcoes.isEmpty()) {
        return true;
    }
    // From the chosen option (none chosen: from before the first or after the last), one step;
    // the ends stop the arrows, they do not wrap.
    const int atual = escolhido();
    // With three options and none chosen, Up picks 2 and Down picks 0; with option 2 chosen, Down
    // gives 3, which the clamp holds at 2.
    int novo = atual < 0 ? (passo > 0 ? 0 : int(m_opcoes.size()) - 1) : atual + passo;
    novo = std::clamp(novo, 0, int(m_opcoes.size()) - 1);
    m_opcoes[novo]->setChecked(true);
    m_opcoes[novo]->setFocus(Qt::OtherFocusReason);
    return true;
}

// The same keys trataTecla handles in every case; accepting their ShortcutOverride makes Qt
// deliver a key press instead of firing a mnemonic such as "&Ok".
bool TMensagens::teclaDoDialogo(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modificadores = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_F2 && modificadores == Qt::NoModifier)
        || (event->key() == Qt::Key_O && modificadores == Qt::AltModifier)
        || (event->key() == Qt::Key_Escape && modificadores == Qt::NoModifier);
}

bool TMensagens::eventFilter(QObject* watched, QEvent* event)
{
    // Alt+O is also the "&Ok" button's mnemonic: the dialog's own keys must come before the
    // shortcut, as they came first in the original (key preview).
    if (event->type() == QEvent::ShortcutOverride && teclaDoDialogo(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    // Key presses from the filtered buttons and options go through trataTecla first; Enter is not
    // taken here and reaches the button itself.
    if (event->type() == QEvent::KeyPress && trataTecla(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TMensagens::event(QEvent* event)
{
    // The same override check for when the dialog itself has the focus.
    if (event->type() == QEvent::ShortcutOverride && teclaDoDialogo(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QDialog::event(event);
}

void TMensagens::keyPressEvent(QKeyEvent* event)
{
    if (trataTecla(event)) {
        return;
    }
    // Enter without a default button is swallowed, so QDialog does not act on it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_default != nullptr) {
            m_default->click();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void TMensagens::defineAjuda(std::function<void(int)> ajuda)
{
    // Replaces the callback for every dialog, including ones already open.
    ajudaDaAplicacao() = std::move(ajuda);
}

void TMensagens::MSG_Atencao(const QString& texto)
{
    // When TFilaMensagens::enfileira accepts the message, nothing is shown now.
    if (TFilaMensagens::enfileira(TTipoMensagem::MsAtencao, texto)) {
        return;
    }
    TMensagens dialogo;
    dialogo.MostraMensagem(texto, TTipoMensagem::MsAtencao, false, 0, {TBotoesMensagem::BtOk});
}

void TMensagens::MSG_Erro(const QString& texto)
{
    // Same queue-first rule as MSG_Atencao, with the error picture and title.
    if (TFilaMensagens::enfileira(TTipoMensagem::MsErro, texto)) {
        return;
    }
    TMensagens dialogo;
    dialogo.MostraMensagem(texto, TTipoMensagem::MsErro, false, 0, {TBotoesMensagem::BtOk});
}

void TMensagens::MSG_Informacao(const QString& texto)
{
    // Same queue-first rule, with the information picture and title.
    if (TFilaMensagens::enfileira(TTipoMensagem::MsInformacao, texto)) {
        return;
    }
    TMensagens dialogo;
    dialogo.MostraMensagem(texto, TTipoMensagem::MsInformacao, false, 0, {TBotoesMensagem::BtOk});
}

// Only Sim answers true; Não, and Esc, which clicks Não, answer false.
bool TMensagens::MSG_Confirma()
{
    TMensagens dialogo;
    return dialogo.MostraMensagem(QStringLiteral("Confirma ?"), TTipoMensagem::MsConfirmacao, false, 0,
                                  {TBotoesMensagem::BtSim, TBotoesMensagem::BtNao})
        == mr::Yes;
}

bool TMensagens::MSG_Conf_Geral(const QString& texto, int ajuda)
{
    TMensagens dialogo;
    return dialogo.MostraMensagem(texto, TTipoMensagem::MsConfirmacao, false, ajuda,
                                  {TBotoesMensagem::BtSim, TBotoesMensagem::BtNao})
        == mr::Yes;
}

bool TMensagens::MSG_Conf_Supervisor(const QString& texto, bool confirmSup, int ajuda)
{
    // The buttons come from the profile; the box uses the information picture and title, and a
    // successful supervisor login answers mr::Yes, hence true.
    const TMsgBotoes botoes = perfil().botoesSupervisor;
    TMensagens dialogo;
    return dialogo.MostraMensagem(texto, TTipoMensagem::MsInformacao, confirmSup, ajuda, botoes) == mr::Yes;
}

// Returns the raw modal result; the Ok button gives mr::Cancel (2).
int TMensagens::MSG_DLG(const QString& texto, TTipoMensagem tipo, TMsgBotoes botoes, int ajuda)
{
    TMensagens dialogo;
    return dialogo.MostraMensagem(texto, tipo, false, ajuda, botoes);
}

// Must run before MostraMensagem. Button ids equal list indices, so checkedId is the chosen index;
// an out-of-range itemIndex leaves nothing checked.
void TMensagens::preparaLista(const QStringList& legendas, int itemIndex)
{
    auto* layout = new QVBoxLayout(m_pnlCentral);
    layout->setContentsMargins(12, 2, 4, 2);
    layout->setSpacing(2);
    m_grupoOpcoes = new QButtonGroup(this);
    for (int i = 0; i < legendas.size(); ++i) {
        auto* opcao = new QRadioButton(legendas[i], m_pnlCentral);
        opcao->setObjectName(QStringLiteral("opcao%1").arg(i));
        m_grupoOpcoes->addButton(opcao, i);
        layout->addWidget(opcao);
        m_opcoes << opcao;
        // The arrows move the choice wherever the focus is (option or Ok), Enter answers it.
        opcao->installEventFilter(this);
    }
    if (itemIndex >= 0 && itemIndex < m_opcoes.size()) {
        m_opcoes[itemIndex]->setChecked(true);
    }
    m_pnlCentral->show();
}

int TMensagens::escolhido() const
{
    // -1 both when no list was built and when no option is checked.
    return m_grupoOpcoes == nullptr ? -1 : m_grupoOpcoes->checkedId();
}

QString TMensagens::MSG_ListaOpcoes(const QStringList& lista, const QString& mensagem, int itemIndex)
{
    if (lista.isEmpty()) {
        MSG_Erro(QStringLiteral("Lista de Opções sem Itens !"));
        // The error message may itself be queued by MSG_Erro; the answer still comes from the
        // profile.
        return perfil().respostaListaVazia;
    }
    QStringList legendas;
    QStringList valores;
    for (const QString& linha : lista) {
        // Splits at the first '=': "A=B=C" gives caption "A" and value "B=C"; a line without '='
        // is all caption with an empty value.
        const int igual = linha.indexOf(QLatin1Char('='));
        legendas << (igual < 0 ? linha : linha.left(igual));
        valores << (igual < 0 ? QString() : linha.mid(igual + 1));
    }
    TMensagens dialogo;
    dialogo.preparaLista(legendas, itemIndex);
    // A non-empty profile prompt overrides the caller's message.
    const QString prompt = perfil().promptListaOpcoes.isEmpty() ? mensagem : perfil().promptListaOpcoes;
    // Set now so tamanhoTexto below measures the prompt; MostraMensagem sets the same text again.
    dialogo.m_lblTexto->setText(quebrasDeLinha(prompt));
    // The list's height follows its lines: heading, text, one row per option, buttons and frame.
    const int alturaLista = int(legendas.size()) * 22 + 8;
    // Three options and a text 16 pixels tall: 3 * 22 + 8 = 74, and 24 + 8 + 8 + 16 + 12 + 74 + 41
    // + 10 + 6 = 199, above the 179 floor.
    const int altura = 24 + 8 + 8 + dialogo.tamanhoTexto().height() + 12 + alturaLista + kAlturaPainelBotao + 10
        + 2 * kBordaForm;
    dialogo.setFixedHeight(std::max(179, altura));
    // The modal result is ignored; the answer comes from the checked option.
    dialogo.MostraMensagem(prompt, TTipoMensagem::MsListaOpcoes, false, 0, {TBotoesMensagem::BtOk});
    const int escolha = dialogo.escolhido();
    // No choice or an empty value answers a single blank; otherwise only the value's first
    // character, so "B=C" gives "B".
    if (escolha < 0 || valores[escolha].isEmpty()) {
        return QStringLiteral(" ");
    }
    return valores[escolha].left(1);
}

} // namespace kit
