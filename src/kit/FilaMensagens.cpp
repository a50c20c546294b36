/*
 * Queues message boxes through a depth counter and a queue that every scope in the process shares:
 * the outermost constructor clears the queue and installs the dialog refusal, each scope raises
 * the depth once and lowers it once in mostra, and only the outermost shows the queue.
 */
#include "kit/FilaMensagens.h"

#include "platform/ui/ModalRunner.h"

#include <QDialog>

#include <utility>

namespace kit {

namespace {

struct Pendente
{
    TTipoMensagem tipo;
    QString texto;
};

int g_profundidade = 0;
QList<Pendente> g_fila;

void recusaDialogo(const QDialog& dialogo)
{
    const QString nome = dialogo.objectName().isEmpty() ? dialogo.windowTitle() : dialogo.objectName();
    throw EDialogoProibido(QStringLiteral("Diálogo \"%1\" pedido durante uma gravação").arg(nome));
}

} // namespace

EDialogoProibido::EDialogoProibido(const QString& texto)
    : std::logic_error(texto.toStdString())
{
}

TFilaMensagens::TFilaMensagens()
{
    // A depth of zero means no scope is alive, so this one is the outermost.
    m_externa = g_profundidade == 0;
    if (m_externa) {
        g_fila.clear();
        ui::ModalRunner::setRefusal(&recusaDialogo);
    }
    ++g_profundidade;
}

TFilaMensagens::~TFilaMensagens()
{
    try {
        mostra();
    } catch (...) {
        // A box that cannot be shown while the stack unwinds is lost rather than ending the
        // program.
    }
}

void TFilaMensagens::mostra()
{
    // m_viva lets mostra run once per scope, so calling it before the destructor leaves the
    // destructor nothing to do.
    if (!m_viva) {
        return;
    }
    m_viva = false;
    --g_profundidade;
    if (!m_externa) {
        return;
    }
    ui::ModalRunner::setRefusal(nullptr);
    // By now the depth is zero and the refusal is withdrawn, so the boxes shown below are not
    // queued again (enfileira answers false).
    const QList<Pendente> fila = std::exchange(g_fila, {});
    for (const Pendente& p : fila) {
        switch (p.tipo) {
        case TTipoMensagem::MsErro:
            TMensagens::MSG_Erro(p.texto);
            break;
        case TTipoMensagem::MsAtencao:
            TMensagens::MSG_Atencao(p.texto);
            break;
        default:
            TMensagens::MSG_Informacao(p.texto);
            break;
        }
    }
}

void TFilaMensagens::descarta()
{
    g_fila.clear();
}

QStringList TFilaMensagens::pendentes()
{
    QStringList textos;
    for (const Pendente& p : std::as_const(g_fila)) {
        textos << p.texto;
    }
    return textos;
}

bool TFilaMensagens::ativa()
{
    return g_profundidade > 0;
}

bool TFilaMensagens::enfileira(TTipoMensagem tipo, const QString& texto)
{
    if (g_profundidade == 0) {
        return false;
    }
    g_fila.append({tipo, texto});
    return true;
}

} // namespace kit
