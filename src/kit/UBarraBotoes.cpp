/*
 * Keeps a bar of buttons, one per form, in three parallel lists (buttons, forms and toolbar
 * actions) that share an index; every removal goes through removeIndice so the three stay aligned.
 * AddButton creates and styles the button, puts it on the toolbar, and wires the click, the
 * right-click menu, title changes and the form's destruction to it. The event filter records the
 * last button pressed with the right mouse button; FomularioSelecionadoPopup and ExecutaComando
 * resolve that button back to its form and MDI subwindow. AbreFormMDI connects all this to the
 * main window shell, creating a form only when the caller's pointer is empty.
 */
#include "kit/UBarraBotoes.h"

#include "platform/ui/MainWindowShell.h"
#include "platform/ui/WaitCursor.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolBar>

#include <stdexcept>

namespace kit {

TBarraBotoes::TBarraBotoes(ui::MainWindowShell* barManager, QMenu* popupMenu, const QList<QIcon>& imageList,
                           QToolBar* bar, QObject* parent)
    : QObject(parent)
    , m_barManager(barManager)
    , m_popupMenu(popupMenu)
    , m_imageList(imageList)
    , m_bar(bar)
{
}

TBarraBotoes::~TBarraBotoes() = default;

void TBarraBotoes::AddButton(QWidget* aForm, int imageIndex)
{
    auto* botao = new QPushButton;
    botao->setFocusPolicy(Qt::NoFocus);
    // Sky blue at rest, light orange under the mouse, orange when pressed; black text.
    botao->setStyleSheet(QStringLiteral(
        "QPushButton { background: #a6caf0; color: black; border: 1px solid #6f97c9; border-radius: 2px;"
        " padding: 1px 3px; text-align: left; }"
        "QPushButton:hover { background: #ffd5aa; }"
        "QPushButton:pressed { background: #ff8000; }"));
    // An index outside the image list leaves the button without an icon instead of failing.
    if (imageIndex >= 0 && imageIndex < m_imageList.size()) {
        botao->setIcon(m_imageList[imageIndex]);
    }
    // GetForm resolves the form at click time, so a button no longer in the list finds no form,
    // and mostraForm then does nothing.
    connect(botao, &QPushButton::clicked, this, [this, botao] { mostraForm(GetForm(botao)); });
    botao->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(botao, &QPushButton::customContextMenuRequested, this, [this, botao](const QPoint& pos) {
        if (m_popupMenu) {
            m_popupMenu->popup(botao->mapToGlobal(pos));
        }
    });
    // The button, the link and the form are each appended at the end of their list, so all three
    // land at the same index.
    m_ltBotoes.append(botao);

    const QString legenda = aForm->windowTitle();
    botao->setText(legenda);
    botao->setToolTip(legenda);
    // The width is the caption's pixel width plus 30, and it is recomputed whenever the form's
    // title changes.
    botao->setFixedWidth(botao->fontMetrics().horizontalAdvance(legenda) + 30);
    // Without a toolbar, a null link is still stored so that the three lists keep the same length.
    QAction* link = m_bar ? m_bar->addWidget(botao) : nullptr;
    m_links.append(link);
    connect(aForm, &QWidget::windowTitleChanged, botao, [botao](const QString& titulo) {
        botao->setText(titulo);
        botao->setFixedWidth(botao->fontMetrics().horizontalAdvance(titulo) + 30);
    });
    // The filter lets eventFilter see the right-button press before the context menu opens.
    botao->installEventFilter(this);
    m_ltFormularios.append(aForm);
    // The button is looked up at destruction time because its index may have shifted after other
    // removals. If DelButton already removed it, indexOf answers -1 and nothing happens.
    connect(aForm, &QObject::destroyed, this, [this, botao] {
        const qsizetype indice = m_ltBotoes.indexOf(botao);
        if (indice >= 0) {
            removeIndice(indice);
        }
    });

    // One pass over the buttons in list order moves the number up on each name that matches it.
    // For example, names cxButton1 and cxButton2 give cxButton3 to the new button.
    int numero = 1;
    for (const auto& existente : std::as_const(m_ltBotoes)) {
        if (existente && existente->objectName() == QStringLiteral("cxButton%1").arg(numero)) {
            ++numero;
        }
    }
    botao->setObjectName(QStringLiteral("cxButton%1").arg(numero));
}

void TBarraBotoes::DelButton(QWidget* aForm)
{
    const qsizetype indice = m_ltFormularios.indexOf(aForm);
    if (indice < 0) {
        throw std::runtime_error("");
    }
    removeIndice(indice);
}

void TBarraBotoes::removeIndice(qsizetype indice)
{
    m_ltBotoes.removeAt(indice);
    // takeAt removes the link from its list; a link already destroyed comes back null and is
    // skipped.
    QAction* link = m_links.takeAt(indice).data();
    if (link != nullptr) {
        if (m_bar) {
            m_bar->removeAction(link);
        }
        // The link owns the button; deleting later lets a handler of the button finish first.
        link->deleteLater();
    }
    m_ltFormularios.removeAt(indice);
}

QWidget* TBarraBotoes::GetForm(QObject* botao) const
{
    for (qsizetype i = 0; i < m_ltBotoes.size(); ++i) {
        if (m_ltBotoes[i] == botao) {
            return m_ltFormularios[i];
        }
    }
    return nullptr;
}

QWidget* TBarraBotoes::FomularioSelecionadoPopup() const
{
    // This is null until a button is right-clicked, and null again once that button is destroyed.
    return m_objeto ? GetForm(m_objeto) : nullptr;
}

bool TBarraBotoes::ExecutaComando(ComandoJanela comando)
{
    QWidget* form = FomularioSelecionadoPopup();
    // Only a form hosted in a subwindow of the shell can be acted on here; otherwise the answer is
    // false.
    QMdiSubWindow* janela = form != nullptr && m_barManager ? m_barManager->subWindowOf(form) : nullptr;
    if (janela == nullptr) {
        return false;
    }
    switch (comando) {
    case ComandoJanela::Restaurar:
        janela->showNormal();
        break;
    case ComandoJanela::Minimizar:
        janela->showMinimized();
        break;
    case ComandoJanela::Maximizar:
        janela->showMaximized();
        break;
    case ComandoJanela::Fechar:
        janela->close();
        break;
    }
    return true;
}

QList<QPushButton*> TBarraBotoes::botoes() const
{
    QList<QPushButton*> lista;
    for (const auto& botao : m_ltBotoes) {
        lista << botao.data();
    }
    return lista;
}

QList<QAction*> TBarraBotoes::links() const
{
    QList<QAction*> lista;
    for (const auto& link : m_links) {
        lista << link.data();
    }
    return lista;
}

QList<QWidget*> TBarraBotoes::formularios() const
{
    QList<QWidget*> lista;
    for (const auto& form : m_ltFormularios) {
        lista << form.data();
    }
    return lista;
}

void TBarraBotoes::mostraForm(QWidget* form)
{
    if (form == nullptr) {
        return;
    }
    // A form inside the shell is shown through the shell; a free-standing form is shown, raised
    // and activated directly.
    if (m_barManager && m_barManager->subWindowOf(form) != nullptr) {
        m_barManager->showChild(form);
        return;
    }
    form->show();
    form->raise();
    form->activateWindow();
}

bool TBarraBotoes::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        // Only a right-button press updates the choice. The event is passed on unchanged, so the
        // context menu still opens.
        m_objeto = qobject_cast<QPushButton*>(watched);
    }
    return QObject::eventFilter(watched, event);
}

void TBarraBotoes::AbreFormMDI(QPointer<QWidget>& form, const std::function<QWidget*()>& cria, int imageIndex)
{
    // The wait cursor object lives for the whole call, so it also covers the creation of the form.
    ui::WaitCursor ampulheta;
    // An open form is only brought forward, so one pointer never leads to two windows.
    if (form) {
        m_barManager->showChild(form);
        return;
    }
    // The caller's pointer is set before the form is added, so a later call finds it. It becomes
    // null when the form is destroyed, and the next call then creates a new form.
    form = cria();
    m_barManager->addChild(form);
    AddButton(form, imageIndex);
}

} // namespace kit
