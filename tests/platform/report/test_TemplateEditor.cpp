/*
 * Tests for the template editor, driven through its text properties. One test opens the sample
 * template and adds a text object to the summary band. It then checks that refused values change
 * nothing, saves and reloads the template, and previews it over sample data inside a main window
 * shell. The other test adds and removes bands at the selection. Every message box goes through
 * ui::ModalScript, which answers each expected box and records any other in errors().
 */
#include "platform/report/TemplateEditor.h"

#include "platform/report/Report.h"
#include "platform/report/SampleData.h"

#include "platform/ui/MainWindowShell.h"
#include "platform/ui/ModalRunner.h"

#include "ReportTestSupport.h"
#include "support/TempDir.h"

#include <QFile>
#include <QMdiArea>
#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TemplateEditorTest, OpensEditsSavesAndPreviews)
{
    testsupport::TempDir dir;
    // Every message box of the editor runs through this script: an unexpected one fails the test
    // instead of waiting for a person.
    ui::ModalScript script;
    // Queued in the order the test triggers them: first the bad width, then the foreign file.
    script.expect(u"msgErroEditor"_s, u"Valor \"larga\" inválido"_s).press(u"OK"_s);
    script.expect(u"msgErroEditor"_s, u"não é um modelo de relatório deste sistema"_s).press(u"OK"_s);
    ui::ScriptScope scope(script);
    report::TemplateEditor editor;
    ASSERT_TRUE(editor.openFile(reporttest::sampleTemplatePath()));
    // Right after opening, the listed properties start with the page's paper.
    EXPECT_EQ(editor.propertyNames().first(), u"papel"_s);

    // The sample has 9 bands, so this is index 7, which the next check confirms is the summary
    // band.
    const int summary = int(editor.currentTemplate().bands.size()) - 2;
    editor.select(summary);
    EXPECT_EQ(editor.property(u"tipo"_s), u"summary"_s);
    ASSERT_TRUE(editor.addObject(report::ObjectKind::Text));
    EXPECT_TRUE(editor.setProperty(u"texto"_s, u"Pedidos: [COUNT(Pedidos)]"_s));
    // A decimal comma is accepted: "60,5" is saved as 60.5, as checked after the reload.
    EXPECT_TRUE(editor.setProperty(u"largura"_s, u"60,5"_s));
    // "Sim" sets the boolean to true.
    EXPECT_TRUE(editor.setProperty(u"negrito"_s, u"Sim"_s));
    EXPECT_TRUE(editor.isModified());

    // Bad values are refused with a message and change nothing.
    EXPECT_FALSE(editor.setProperty(u"largura"_s, u"larga"_s));
    QFile foreign(dir.file(u"outro.fr3"_s));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.write("<?xml version=\"1.0\"?><TfrxReport/>");
    foreign.close();
    EXPECT_FALSE(editor.openFile(foreign.fileName()));
    // Both scripted boxes were shown and consumed.
    EXPECT_FALSE(script.hasSteps());
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u'\n').toStdString();
    // The refused "larga" left the earlier width in place.
    EXPECT_EQ(editor.property(u"largura"_s), u"60,5"_s);

    const QString path = dir.file(u"editado.fr3"_s);
    // saveAs also clears the modified flag.
    ASSERT_TRUE(editor.saveAs(path));
    EXPECT_FALSE(editor.isModified());
    const report::ReportTemplate saved = report::ReportTemplate::load(path);
    // The new object was appended, so it is the last one of the summary band.
    const report::ReportObject& added = saved.bands[summary].objects.last();
    EXPECT_EQ(added.text, u"Pedidos: [COUNT(Pedidos)]"_s);
    EXPECT_DOUBLE_EQ(added.width, 60.5);
    EXPECT_TRUE(added.font.bold);

    // The preview runs the edited template over the caller's data, as a child of the main window.
    ui::MainWindowShell shell;
    report::SampleData data;
    report::Report report;
    data.bind(report);
    // The report, already bound to the sample data, supplies the data; the shell is the parent
    // window.
    editor.setPreviewSource(&report, &shell);
    QPointer<report::PreviewWindow> preview = editor.preview();
    ASSERT_FALSE(preview.isNull());
    // The preview opens as one sub-window of the shell's MDI area.
    EXPECT_EQ(shell.mdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(reporttest::allTexts(preview->preparedReport()).contains(u"Pedidos: 9"_s));
    // Closed here so that no preview window outlives the objects it uses.
    preview->closePreview();
}

TEST(TemplateEditorTest, BandsAreAddedAndRemovedWhereSelected)
{
    ui::ModalScript script;
    ui::ScriptScope scope(script);
    report::TemplateEditor editor;
    editor.addBand(report::BandType::PageHeader);
    editor.addBand(report::BandType::MasterData);
    // Each added band becomes the selection, so the master data band is at index 1.
    EXPECT_EQ(editor.selectedBand(), 1);
    // Properties apply to the selected band.
    EXPECT_TRUE(editor.setProperty(u"conjunto de dados"_s, u"qryPedidos"_s));
    editor.select(0);
    // With band 0 selected, the new band goes in after it, at index 1.
    editor.addBand(report::BandType::ReportTitle);
    ASSERT_EQ(editor.currentTemplate().bands.size(), 3);
    EXPECT_EQ(editor.currentTemplate().bands[1].type, report::BandType::ReportTitle);
    // This removes the selected title band, so the master data band, with its data set, is back at
    // index 1.
    editor.removeSelected();
    ASSERT_EQ(editor.currentTemplate().bands.size(), 2);
    EXPECT_EQ(editor.currentTemplate().bands[1].dataSet, u"qryPedidos"_s);
    EXPECT_FALSE(editor.designImage().isNull());
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join(u'\n').toStdString();
}

} // namespace
