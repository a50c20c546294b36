#pragma once

#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportTemplate.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui { class MainWindowShell; }

namespace report {

class Report;

// The template editor: a window to open a template, change its page, bands and objects, preview
// it with the caller's data and save it.
//
// Left: the outline (page, then each band with its objects). Centre: the design view, each band
// drawn as a labelled strip with its objects as they are laid out (texts show their expressions).
// Right: the properties of the selected page, band or object; a changed value applies at once.
// Tool bar: Novo, Abrir, Salvar, Salvar como, Nova banda, Texto, Linha, Retângulo, Figura,
// Excluir, Visualizar.
//
// The same operations are public (tests and callers drive them without the mouse). Errors —
// a file that cannot be read or written, an invalid property value, a template that cannot be
// run — are shown in a message box through ui::ModalRunner and change nothing.
//
// Preview: setPreviewSource() names the Report (data sets, variables, functions bound by the
// caller) and where previews open; without a shell the preview is a window of its own.
class TemplateEditor : public QWidget
{
    Q_OBJECT
public:
    explicit TemplateEditor(QWidget* parent = nullptr);
    ~TemplateEditor() override;

    void newTemplate();
    bool openFile(const QString& filePath);
    bool save();
    bool saveAs(const QString& filePath);
    const ReportTemplate& currentTemplate() const { return m_template; }
    const QString& filePath() const { return m_filePath; }
    bool isModified() const { return m_modified; }

    // Selection: -1 band is the page; -1 object is the band itself.
    void select(int band, int object = -1);
    int selectedBand() const { return m_band; }
    int selectedObject() const { return m_object; }

    // Adds after the selected band (at the end when none) and selects it.
    void addBand(BandType type);
    // Adds to the selected band and selects it; false when no band is selected.
    bool addObject(ObjectKind kind);
    void removeSelected();

    // The names of the selected item's properties, and reading and changing one. A bad value
    // (not a number, unknown alignment, ...) shows a message and answers false.
    QStringList propertyNames() const;
    QString property(const QString& name) const;
    bool setProperty(const QString& name, const QString& value);

    void setPreviewSource(Report* report, ui::MainWindowShell* shell = nullptr, const PreviewHooks& hooks = {});
    // Runs the template being edited with the preview source; answers the preview, or null (error shown).
    PreviewWindow* preview();

    QImage designImage() const;

signals:
    void templateChanged();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void rebuild();
    void refreshDesign();
    void showProperties();
    void showError(const QString& message);
    void changed();
    QString askFile(bool save);

    ReportTemplate m_template;
    QString m_filePath;
    bool m_modified = false;
    int m_band = -1;
    int m_object = -1;
    Report* m_previewReport = nullptr;
    ui::MainWindowShell* m_previewShell = nullptr;
    PreviewHooks m_previewHooks;
    QTreeWidget* m_outline;
    QLabel* m_design;
    QTableWidget* m_properties;
    bool m_updating = false;
};

} // namespace report
