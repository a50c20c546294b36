/*
 * Marks controls that failed validation. marca puts a small red indicator label in the control's
 * parent, beside the control, with the message as its tool tip, and records the control, the label
 * and the message in m_marcas. desmarca and limpa delete those labels, so a control keeps at most
 * one mark, and resumo lists the messages in marking order. The static entry points decide whether
 * a field is filled, then mark or unmark its control and, for ValidaParametos, move the focus.
 */
#include "kit/TValida.h"

#include "kit/Programa.h"
#include "platform/db/Field.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace kit {

namespace {

QPixmap figuraErro()
{
    // A new 14x14 picture is drawn for each mark: a red circle with a white exclamation stroke and
    // dot, on a transparent background.
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.setPen(QPen(QColor(0x9a, 0x16, 0x16), 1));
    p.drawEllipse(QRectF(0.5, 0.5, 13, 13));
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 3.5), QPointF(7, 8));
    p.drawPoint(QPointF(7, 10.8));
    return pixmap;
}

} // namespace

TValida::TValida(QObject* owner)
    : QObject(owner)
{
}

TValida::~TValida()
{
    limpa();
}

void TValida::marca(QWidget* controle, const QString& mensagem)
{
    // The earlier mark is removed first, so reporting a control again replaces both its message
    // and its indicator.
    desmarca(controle);
    Marca nova;
    nova.controle = controle;
    nova.mensagem = mensagem;
    // A control without a parent still gets its message recorded, but no indicator.
    if (QWidget* pai = controle->parentWidget()) {
        auto* indicador = new QLabel(pai);
        indicador->setObjectName(QStringLiteral("ErrorIndicator"));
        indicador->setPixmap(figuraErro());
        indicador->setToolTip(mensagem);
        indicador->setFixedSize(14, 14);
        const QRect area = controle->geometry();
        // geometry() is in the parent's coordinates, as is the label. The label sits 3 pixels
        // right of the control and is centred vertically: for a top of 10 and a height of 20, its
        // top is 10 + (20 - 14) / 2 = 13.
        indicador->move(area.right() + 3, area.top() + (area.height() - 14) / 2);
        indicador->show();
        indicador->raise();
        nova.indicador = indicador;
    }
    m_marcas.append(nova);
}

void TValida::desmarca(QWidget* controle)
{
    // The loop walks backwards so that removeAt does not skip the entry after a removed one.
    for (qsizetype i = m_marcas.size() - 1; i >= 0; --i) {
        if (m_marcas[i].controle == controle) {
            // A label already destroyed elsewhere reads as null through the QPointer, and deleting
            // null does nothing.
            delete m_marcas[i].indicador.data();
            m_marcas.removeAt(i);
        }
    }
}

void TValida::limpa()
{
    for (Marca& existente : m_marcas) {
        delete existente.indicador.data();
    }
    m_marcas.clear();
}

QStringList TValida::resumo() const
{
    QStringList mensagens;
    for (const Marca& existente : m_marcas) {
        mensagens << existente.mensagem;
    }
    return mensagens;
}

QLabel* TValida::indicador(const QWidget* controle) const
{
    for (const Marca& existente : m_marcas) {
        if (existente.controle == controle) {
            return existente.indicador;
        }
    }
    return nullptr;
}

void TValida::ValidaParametos(TValida& Valida, QWidget* Controle, const QString& Mensagem)
{
    if (Controle == nullptr) {
        return;
    }
    Valida.marca(Controle, Mensagem);
    // A disabled control, a hidden control or one with no focus policy cannot take the focus.
    const bool podeFocar = Controle->isEnabled() && Controle->isVisible() && Controle->focusPolicy() != Qt::NoFocus;
    // When the profile flag is off, the focus is always requested; when it is on, it is requested
    // only if podeFocar.
    if (!perfil().validaFocaSoQuandoPode || podeFocar) {
        Controle->setFocus(Qt::OtherFocusReason);
    }
}

bool TValida::campoPreenchido(const db::Field& Campo)
{
    switch (Campo.dataType()) {
    case db::FieldType::String:
    case db::FieldType::Memo:
    case db::FieldType::Float:
        // These types are judged by their text, so a Float of 0 counts as filled.
        return !Campo.asString().isEmpty();
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::LargeInt:
    case db::FieldType::Currency:
        // These numeric types need a positive value: 0, a negative number or null counts as
        // missing.
        return !Campo.isNull() && Campo.asFloat() > 0;
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        return !Campo.isNull() && Campo.asDateTime().isValid();
    default:
        // Every other field type counts as filled.
        return true;
    }
}

bool TValida::ValidaErros(TValida& Valida, QWidget* Controle, const QString& Mensagem, const db::Field& Campo)
{
    // A filled field clears any earlier mark. A null Controle is skipped in both branches, and
    // only the answer is given.
    if (campoPreenchido(Campo)) {
        if (Controle != nullptr) {
            Valida.desmarca(Controle);
        }
        return true;
    }
    if (Controle != nullptr) {
        Valida.marca(Controle, Mensagem);
    }
    return false;
}

} // namespace kit
