/*
 * Shows a prepared report in an MDI child of the main window shell. A tool bar for paging, zoom,
 * printing and exports sits above a scroll area that holds the current page as a pixmap. Every
 * page or zoom change goes through render(), which draws the current page with PageRenderer at
 * screen dpi times the zoom. In a fit mode the zoom is recomputed from the viewport on each render
 * and on each resize. Printing and the exports catch ReportError and show it in a modal box;
 * closing runs the closed hook once and emits closed().
 */
#include "platform/report/PreviewWindow.h"

#include "platform/report/PageRenderer.h"
#include "platform/report/PdfExport.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPrinter.h"
#include "platform/report/TextExport.h"

#include "platform/ui/MainWindowShell.h"
#include "platform/ui/ModalRunner.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// This is the base object name; further previews get "_2", "_3" and so on from uniqueName.
const auto kNamePrefix = u"frxPreviewForm"_s;

struct ZoomEntry
{
    const char* text;
    // The zero and negative values are not scale factors. The combo's activated handler turns them
    // into fit-width and whole-page modes.
    double zoom;   // 0: fit width, -1: whole page
};

constexpr ZoomEntry kZooms[] = {{"Largura da página", 0},  {"Página inteira", -1}, {"50%", 0.5}, {"75%", 0.75},
                                {"100%", 1.0},              {"150%", 1.5},          {"200%", 2.0}};

// Gathers the object names of the widgets in every MDI subwindow. It returns the bare prefix when
// that is free, otherwise the first free "_n" from 2 upward. For example, with the prefix and
// prefix_2 taken, it returns prefix_3.
QString uniqueName(ui::MainWindowShell& shell)
{
    QStringList taken;
    for (QMdiSubWindow* window : shell.mdiArea()->subWindowList()) {
        if (window->widget()) {
            taken.append(window->widget()->objectName());
        }
    }
    if (!taken.contains(kNamePrefix)) {
        return kNamePrefix;
    }
    for (int n = 2;; ++n) {
        const QString name = kNamePrefix + u'_' + QString::number(n);
        if (!taken.contains(name)) {
            return name;
        }
    }
}

} // namespace

PreviewWindow::PreviewWindow(PreparedReport report, QWidget* parent)
    : QWidget(parent)
    , m_report(std::move(report))
    , m_toolBar(new QToolBar(this))
    , m_pageSpin(new QSpinBox(this))
    , m_pageCountLabel(new QLabel(this))
    , m_zoomCombo(new QComboBox(this))
    , m_scroll(new QScrollArea(this))
    , m_pageLabel(new QLabel)
{
    setWindowTitle(u"Visualização - "_s + (m_report.title.isEmpty() ? u"Relatório"_s : m_report.title));
    // open() replaces this with a name that is unique among the shell's windows.
    setObjectName(kNamePrefix);
    QStyle* s = style();
    m_toolBar->setObjectName(u"tbPreview"_s);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The object names given here are what updateControls looks up with findChild to enable and
    // disable the paging actions, so renaming one breaks that lookup.
    auto addAction = [&](const QString& name, const QString& text, QStyle::StandardPixmap icon, auto slot) {
        QAction* action = m_toolBar->addAction(s->standardIcon(icon), text, this, slot);
        action->setObjectName(name);
        return action;
    };
    addAction(u"actPrimeira"_s, u"Primeira"_s, QStyle::SP_MediaSkipBackward, [this] { firstPage(); });
    addAction(u"actAnterior"_s, u"Anterior"_s, QStyle::SP_MediaSeekBackward, [this] { priorPage(); });
    m_pageSpin->setObjectName(u"edtPagina"_s);
    // The maximum is set from the page count in updateControls.
    m_pageSpin->setMinimum(1);
    m_toolBar->addWidget(m_pageSpin);
    m_toolBar->addWidget(m_pageCountLabel);
    addAction(u"actProxima"_s, u"Próxima"_s, QStyle::SP_MediaSeekForward, [this] { nextPage(); });
    addAction(u"actUltima"_s, u"Última"_s, QStyle::SP_MediaSkipForward, [this] { lastPage(); });
    m_toolBar->addSeparator();
    m_zoomCombo->setObjectName(u"cbZoom"_s);
    for (const ZoomEntry& entry : kZooms) {
        m_zoomCombo->addItem(QString::fromUtf8(entry.text), entry.zoom);
    }
    m_toolBar->addWidget(m_zoomCombo);
    m_toolBar->addSeparator();
    addAction(u"actImprimir"_s, u"Imprimir"_s, QStyle::SP_DialogSaveButton, [this] { print(); })->setShortcut(QKeySequence(u"Ctrl+P"_s));
    addAction(u"actExportarPDF"_s, u"Exportar PDF"_s, QStyle::SP_FileIcon, [this] { exportPdf(); });
    addAction(u"actExportarTexto"_s, u"Exportar texto"_s, QStyle::SP_FileDialogDetailedView, [this] { exportText(); });
    m_toolBar->addSeparator();
    addAction(u"actFechar"_s, u"Fechar"_s, QStyle::SP_DialogCloseButton, [this] { closePreview(); });
    // Esc closes the preview from any of its controls.
    auto* esc = new QAction(this);
    esc->setObjectName(u"actFecharEsc"_s);
    esc->setShortcut(QKeySequence(Qt::Key_Escape));
    // The shortcut fires only while focus is inside this preview, so several open previews do not
    // compete for Esc.
    esc->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QAction::triggered, this, [this] { closePreview(); });
    QWidget::addAction(esc);

    m_pageLabel->setObjectName(u"lblPagina"_s);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_scroll->setObjectName(u"scrPagina"_s);
    m_scroll->setWidget(m_pageLabel);
    m_scroll->setWidgetResizable(true);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_scroll, 1);
    resize(760, 640);

    // The tool bar's buttons are reached by Tab, in the order they are shown, and pressed with
    // Space or Enter; the page comes last and has the keyboard first (the arrows scroll it).
    QWidget* anterior = nullptr;
    // Links each focusable widget after the previously linked one with setTabOrder, building the
    // Tab chain in tool bar order.
    const auto encadeia = [&anterior](QWidget* w) {
        if (anterior != nullptr) {
            setTabOrder(anterior, w);
        }
        anterior = w;
    };
    for (QAction* action : m_toolBar->actions()) {
        QWidget* w = m_toolBar->widgetForAction(action);
        // Actions without a widget, and separators, are skipped and left out of the Tab chain.
        if (w == nullptr || action->isSeparator()) {
            continue;
        }
        if (auto* botao = qobject_cast<QToolButton*>(w)) {
            // The page arrows by their pictures (the caption is the hint), so that the bar fits a
            // narrow window whole, "Fechar" at its end included.
            const QString nome = action->objectName();
            if (nome == u"actPrimeira"_s || nome == u"actAnterior"_s || nome == u"actProxima"_s || nome == u"actUltima"_s) {
                botao->setToolButtonStyle(Qt::ToolButtonIconOnly);
            }
            botao->setFocusPolicy(Qt::StrongFocus);
            // The filter lets Enter and Return click the button; see eventFilter.
            botao->installEventFilter(this);
            encadeia(botao);
        } else if (w->focusPolicy() & Qt::TabFocus) {
            encadeia(w);   // the page number and the zoom
        }
    }
    // The scroll area is last in the Tab chain but receives the initial focus.
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    encadeia(m_scroll);
    m_scroll->setFocus(Qt::OtherFocusReason);

    // Programmatic value changes are blocked in updateControls, so only user edits reach setPage.
    connect(m_pageSpin, &QSpinBox::valueChanged, this, [this](int page) { setPage(page); });
    // activated fires only on a user choice, so setting the combo from code does not change the
    // zoom.
    connect(m_zoomCombo, &QComboBox::activated, this, [this](int index) {
        const double zoom = m_zoomCombo->itemData(index).toDouble();
        if (zoom == 0) {
            fitWidth();
        } else if (zoom < 0) {
            fitPage();
        } else {
            setZoom(zoom);
        }
    });
    updateControls();
    render();
}

PreviewWindow::~PreviewWindow() = default;

// The unique name is set before the widget is added to the shell. The subwindow is sized to 90% of
// the MDI area and then maximised, and the opened hook runs only after it is shown.
PreviewWindow* PreviewWindow::open(ui::MainWindowShell& shell, PreparedReport report, const PreviewHooks& hooks)
{
    auto* preview = new PreviewWindow(std::move(report));
    preview->setObjectName(uniqueName(shell));
    preview->m_hooks = hooks;
    QMdiSubWindow* window = shell.addChild(preview);
    window->resize(shell.mdiArea()->size() * 0.9);
    window->showMaximized();
    if (hooks.opened) {
        hooks.opened(preview);
    }
    return preview;
}

void PreviewWindow::setPage(int page)
{
    // Clamped to 1 through the page count, and to at least 1 even with no pages. For example, page
    // 7 of 5 becomes 5. An unchanged page only refreshes the controls, so the spin box shows the
    // clamped value.
    page = std::clamp(page, 1, std::max(1, pageCount()));
    if (page == m_page) {
        updateControls();
        return;
    }
    m_page = page;
    updateControls();
    render();
    // A new page starts scrolled to its top.
    m_scroll->verticalScrollBar()->setValue(0);
}

void PreviewWindow::setZoom(double zoom)
{
    m_fit = Fit::None;
    // An explicit zoom cancels any fit mode and is kept between 0.1 and 8.0.
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    render();
}

void PreviewWindow::fitWidth()
{
    m_fit = Fit::Width;
    render();
}

void PreviewWindow::fitPage()
{
    m_fit = Fit::Page;
    render();
}

double PreviewWindow::screenDpi() const
{
    // Falls back to 96 dpi when the widget reports a non-positive resolution.
    return logicalDpiX() > 0 ? logicalDpiX() : 96.0;
}

QImage PreviewWindow::pageImage() const
{
    if (m_report.pages.isEmpty()) {
        return {};
    }
    // m_page is 1-based.
    return PageRenderer::toImage(m_report.pages[m_page - 1], screenDpi() * m_zoom);
}

void PreviewWindow::render()
{
    // Does nothing with no pages. m_rendering stops render from being entered again while it is
    // already running.
    if (m_report.pages.isEmpty() || m_rendering) {
        return;
    }
    m_rendering = true;
    const QSizeF size = m_report.pages[m_page - 1].size;
    const double pxPerMm = screenDpi() / 25.4;
    // A 24 px margin is kept free. A fit mode is applied only when more than 50 px of room
    // remains, otherwise the previous zoom stays. For example, a 210 mm page at 96 dpi is 793.7 px
    // wide, so with 700 px of room fit-width gives a zoom of about 0.88.
    const QSize room = m_scroll->viewport()->size() - QSize(24, 24);
    if (m_fit == Fit::Width && room.width() > 50) {
        m_zoom = room.width() / (size.width() * pxPerMm);
    } else if (m_fit == Fit::Page && room.width() > 50 && room.height() > 50) {
        // Whole-page mode takes the smaller of the width and height ratios, so both dimensions
        // fit.
        m_zoom = std::min(room.width() / (size.width() * pxPerMm), room.height() / (size.height() * pxPerMm));
    }
    m_pageLabel->setPixmap(QPixmap::fromImage(pageImage()));
    m_rendering = false;
}

void PreviewWindow::updateControls()
{
    // Blocking the spin box's signals keeps setValue from calling setPage again.
    const QSignalBlocker blocker(m_pageSpin);
    m_pageSpin->setMaximum(std::max(1, pageCount()));
    m_pageSpin->setValue(m_page);
    m_pageCountLabel->setText(u" de %1 "_s.arg(pageCount()));
    const auto enable = [this](const char* name, bool on) {
        if (QAction* action = m_toolBar->findChild<QAction*>(QString::fromLatin1(name))) {
            action->setEnabled(on);
        }
    };
    enable("actPrimeira", m_page > 1);
    enable("actAnterior", m_page > 1);
    // With no pages the page count is 0, so every paging action is disabled.
    enable("actProxima", m_page < pageCount());
    enable("actUltima", m_page < pageCount());
}

bool PreviewWindow::print()
{
    try {
        // Returns the printing result. A ReportError is shown modally and the method then returns
        // false.
        return ReportPrinter::printWithDialog(m_report, this);
    } catch (const ReportError& error) {
        QMessageBox box(QMessageBox::Critical, u"Erro"_s, error.message(), QMessageBox::Ok, this);
        box.setObjectName(u"msgErroImpressao"_s);
        box.setProperty("tolmText", error.message());
        ui::ModalRunner::exec(box);
        return false;
    }
}

QString PreviewWindow::askFileName(const QString& title, const QString& filter, const QString& suffix)
{
    QFileDialog dialog(this, title);
    dialog.setObjectName(u"dlgExportar"_s);
    // The non-native dialog proposes "title.suffix". The default suffix is appended when the user
    // types a name without one.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(m_report.title + u'.' + suffix);
    // An empty string means the dialog was cancelled, and the export callers treat it as "nothing
    // to do".
    if (ui::ModalRunner::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

QString PreviewWindow::exportPdf()
{
    const QString path = askFileName(u"Exportar para PDF"_s, u"Arquivos PDF (*.pdf)"_s, u"pdf"_s);
    if (path.isEmpty()) {
        return {};
    }
    try {
        // Returns the path on success; cancelling or an error gives an empty string.
        PdfExport::exportToFile(m_report, path);
        return path;
    } catch (const ReportError& error) {
        QMessageBox box(QMessageBox::Critical, u"Erro"_s, error.message(), QMessageBox::Ok, this);
        box.setObjectName(u"msgErroExportacao"_s);
        box.setProperty("tolmText", error.message());
        ui::ModalRunner::exec(box);
        return {};
    }
}

QString PreviewWindow::exportText()
{
    const QString path = askFileName(u"Exportar para texto (matricial)"_s, u"Arquivos texto (*.txt)"_s, u"txt"_s);
    if (path.isEmpty()) {
        return {};
    }
    try {
        TextExport::writeFile(m_report, path);
        return path;
    } catch (const ReportError& error) {
        QMessageBox box(QMessageBox::Critical, u"Erro"_s, error.message(), QMessageBox::Ok, this);
        box.setObjectName(u"msgErroExportacao"_s);
        box.setProperty("tolmText", error.message());
        ui::ModalRunner::exec(box);
        return {};
    }
}

void PreviewWindow::closePreview()
{
    // Inside an MDI subwindow, closing the subwindow removes its frame as well; otherwise the
    // widget closes itself.
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        window->close();
    } else {
        close();
    }
}

void PreviewWindow::closeEvent(QCloseEvent* event)
{
    if (m_hooks.closed) {
        m_hooks.closed(this);
        // The hook is cleared after its first call, so a repeated close event does not run it
        // twice.
        m_hooks.closed = nullptr;
    }
    emit closed();
    event->accept();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (auto* botao = qobject_cast<QToolButton*>(watched);
            botao != nullptr && enter && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            botao->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the fit modes depend on the viewport size, so a fixed zoom needs no redraw on resize.
    if (m_fit != Fit::None) {
        render();
    }
}

} // namespace report
