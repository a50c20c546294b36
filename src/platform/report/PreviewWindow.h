#pragma once

#include "platform/report/PreparedReport.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolBar;

namespace ui { class MainWindowShell; }

namespace report {

// How a preview tells the main window that it opened and closed (the programs add and remove its
// task-bar button here: TBarraBotoes::AddButton / DelButton).
struct PreviewHooks
{
    std::function<void(QWidget*)> opened;
    std::function<void(QWidget*)> closed;
};

// The preview of a prepared report: a child window of the main window, not modal, several at
// once. A tool bar with page navigation (first, previous, page number, next, last), zoom (page
// width, whole page, 50% to 200%), print (printer dialog), export to PDF and to text (file
// dialog), and close; the page below, scrolled when larger than the window. Every control is
// reached by Tab (the tool bar's buttons pressed with Space or Enter); Esc closes the window.
//
// open() names the window "frxPreviewForm" (then "frxPreviewForm_2", ...) so that the main
// windows can find their previews by the "frx" prefix, shows it as an MDI child of the shell and
// calls hooks.opened; closing the window calls hooks.closed and frees it (and the subwindow).
//
// The window owns its copy of the prepared pages; the data sets are not needed any more.
// Dialogs (printer, file) run through ui::ModalRunner, so tests script them. Errors of the
// exports are shown in a message box and change nothing.
class PreviewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PreviewWindow(PreparedReport report, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    static PreviewWindow* open(ui::MainWindowShell& shell, PreparedReport report, const PreviewHooks& hooks = {});

    const PreparedReport& preparedReport() const { return m_report; }
    int pageCount() const { return m_report.pageCount(); }
    // 1-based.
    int currentPage() const { return m_page; }
    void setPage(int page);
    void firstPage() { setPage(1); }
    void priorPage() { setPage(m_page - 1); }
    void nextPage() { setPage(m_page + 1); }
    void lastPage() { setPage(pageCount()); }

    // 1.0 = actual size on the screen.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void fitWidth();
    void fitPage();

    // Printer dialog, then print; answers false when cancelled.
    bool print();
    // File dialog, then export; answers the file written, empty when cancelled or failed.
    QString exportPdf();
    QString exportText();

    // Closes the window (and its subwindow in the main window), as the close button does.
    void closePreview();

    // The picture shown for the current page (tests and screenshots).
    QImage pageImage() const;

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Fit { None, Width, Page };
    void render();
    void updateControls();
    double screenDpi() const;
    QString askFileName(const QString& title, const QString& filter, const QString& suffix);

    PreparedReport m_report;
    PreviewHooks m_hooks;
    int m_page = 1;
    double m_zoom = 1.0;
    Fit m_fit = Fit::Width;
    QToolBar* m_toolBar;
    QSpinBox* m_pageSpin;
    QLabel* m_pageCountLabel;
    QComboBox* m_zoomCombo;
    QScrollArea* m_scroll;
    QLabel* m_pageLabel;
    bool m_rendering = false;
};

} // namespace report
