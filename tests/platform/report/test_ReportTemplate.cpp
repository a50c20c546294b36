/*
 * Tests for loading, saving and checking report templates. The sample template is loaded and its
 * name, page size, bands and picture are checked; a copy is saved and reloaded, and both must give
 * the same XML. A table of malformed files and a grid of bad geometry values must each be refused
 * with a ReportError whose message names the source and the fault. Files are written only inside a
 * temporary directory the test owns.
 */
#include "platform/report/ReportTemplate.h"

#include "platform/report/ReportError.h"

#include "ReportTestSupport.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using report::BandType;
using report::ReportError;
using report::ReportTemplate;

namespace {

// Writes raw bytes to path, replacing any earlier content. ASSERT_TRUE in a void helper only
// leaves this helper on failure, so the failure is recorded but the calling test keeps running.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The QFile closes, and so flushes, when it goes out of scope, so the bytes are on disk before
    // the caller loads them.
    file.write(data);
}

TEST(ReportTemplateTest, SampleTemplateLoadsWithItsBandsAndPicture)
{
    const ReportTemplate t = ReportTemplate::load(reporttest::sampleTemplatePath());
    EXPECT_EQ(t.name, u"Pedidos por cliente"_s);
    EXPECT_EQ(t.page.pageSize(), QSizeF(210, 297));
    ASSERT_EQ(t.bands.size(), 9);
    EXPECT_EQ(t.bands[0].type, BandType::ReportTitle);
    // The band is looked up as "itens" here but dereferenced as "Itens" below; this guard protects
    // that dereference only because band() matches names regardless of case, which this line also
    // checks.
    ASSERT_NE(t.band(u"itens"_s), nullptr);
    EXPECT_EQ(t.band(u"Itens"_s)->master, u"Pedidos"_s);
    EXPECT_EQ(t.band(u"GrupoCliente"_s)->condition, u"qryPedidos.\"Cliente\""_s);
    // The first object of the first band, the report title, is the logo picture.
    const report::ReportObject& logo = t.bands[0].objects[0];
    EXPECT_EQ(logo.kind, report::ObjectKind::Picture);
    EXPECT_FALSE(logo.picture.isNull());
}

TEST(ReportTemplateTest, SavedTemplateReadsBackTheSame)
{
    testsupport::TempDir dir;
    ReportTemplate original = ReportTemplate::load(reporttest::sampleTemplatePath());
    original.bands[0].objects[0].pictureFile.clear();   // the picture is then embedded
    // Landscape swaps the page size: 210 x 297 comes back as 297 x 210, as checked below.
    original.page.landscape = true;
    original.save(dir.file(u"copia.fr3"_s));
    const ReportTemplate copy = ReportTemplate::load(dir.file(u"copia.fr3"_s));
    // Comparing the serialized XML covers every field toXml writes, without listing them one by
    // one.
    EXPECT_EQ(copy.toXml(), original.toXml());
    EXPECT_EQ(copy.page.pageSize(), QSizeF(297, 210));
    EXPECT_FALSE(copy.bands[0].objects[0].picture.isNull());
}

// Every bad file is refused with a Portuguese message naming the file and what is wrong.
TEST(ReportTemplateTest, BadFilesGiveAClearError)
{
    // Each case pairs a file name, its bytes and a fragment that the error message must contain.
    struct Case
    {
        const char* name;
        QByteArray content;
        QString expected;
    };
    // The cases are a foreign root element, non-XML bytes, truncated XML, an unknown band type, a
    // missing master band, a group footer with no header, a non-numeric height, an unsupported
    // version and an empty file, which is reported like non-XML bytes.
    const Case cases[] = {
        {"outro.fr3", "<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport Version=\"4.0\"><TfrxReportPage/></TfrxReport>",
         u"não é um modelo de relatório deste sistema (elemento raiz \"TfrxReport\""_s},
        {"binario.fr3", QByteArray("TPF0\x0bTfrxReport\x00\x01\x02", 17), u"não é um arquivo XML"_s},
        {"quebrado.fr3", "<tolm-report version=\"1\"><page/><band type=\"summary\" height=\"5\">", u"inválido"_s},
        {"banda.fr3", "<tolm-report version=\"1\"><page/><band type=\"rodape\" height=\"5\"/></tolm-report>",
         u"tipo de banda \"rodape\" desconhecido"_s},
        {"detalhe.fr3",
         "<tolm-report version=\"1\"><page/><band type=\"detailData\" dataset=\"x\" master=\"Nada\" height=\"5\"/></tolm-report>",
         u"banda mestre \"Nada\", que não existe"_s},
        {"grupo.fr3", "<tolm-report version=\"1\"><page/><band type=\"groupFooter\" height=\"5\"/></tolm-report>",
         u"não indica um cabeçalho de grupo"_s},
        {"altura.fr3", "<tolm-report version=\"1\"><page/><band type=\"summary\" height=\"dez\"/></tolm-report>",
         u"valor \"dez\" inválido para \"height\""_s},
        {"versao.fr3", "<tolm-report version=\"9\"><page/></tolm-report>", u"versão 9 do formato não suportada"_s},
        {"vazio.fr3", "", u"não é um arquivo XML"_s},
    };
    testsupport::TempDir dir;
    for (const Case& c : cases) {
        const QString path = dir.file(QString::fromLatin1(c.name));
        writeFile(path, c.content);
        try {
            ReportTemplate::load(path);
            // Reaching this line means load returned normally; ADD_FAILURE records that and the
            // loop goes on to the next case.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ReportError& error) {
            // The message must hold the full path, not only the file name.
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(c.expected)) << c.name << ": " << error.message().toStdString();
        }
    }
    // A missing file takes its own path, with a different message prefix, so it is checked with
    // startsWith.
    try {
        ReportTemplate::load(dir.file(u"nao-existe.fr3"_s));
        ADD_FAILURE() << "no error for a missing file";
    } catch (const ReportError& error) {
        EXPECT_TRUE(error.message().startsWith(u"Modelo de relatório não encontrado"_s));
    }
}

// "nan", "inf" and the like read as numbers and were taken as sizes, positions and margins.
TEST(ReportTemplateTest, NonFiniteGeometryIsRefused)
{
    // NaN and infinity in several spellings; "1e400" overflows a double to infinity. The finite
    // "1e300" and the negative "-1" must be refused too, so there are range checks as well as a
    // finiteness check.
    const QString values[] = {u"nan"_s, u"NaN"_s, u"inf"_s, u"-inf"_s, u"infinity"_s, u"1e400"_s, u"1e300"_s, u"-1"_s};
    // Each place has one %1 slot, so the 8 values across the 10 places give 80 documents.
    const QString places[] = {
        u"<page paper=\"Custom\" width=\"%1\" height=\"100\"/><band type=\"summary\" height=\"5\"/>"_s,
        u"<page paper=\"Custom\" width=\"100\" height=\"%1\"/><band type=\"summary\" height=\"5\"/>"_s,
        u"<page margin-left=\"%1\"/><band type=\"summary\" height=\"5\"/>"_s,
        u"<page margin-bottom=\"%1\"/><band type=\"summary\" height=\"5\"/>"_s,
        u"<page/><band type=\"summary\" height=\"%1\"/>"_s,
        u"<page/><band type=\"summary\" height=\"5\"><text left=\"%1\">x</text></band>"_s,
        u"<page/><band type=\"summary\" height=\"5\"><text top=\"%1\">x</text></band>"_s,
        u"<page/><band type=\"summary\" height=\"5\"><text width=\"%1\">x</text></band>"_s,
        u"<page/><band type=\"summary\" height=\"5\"><text height=\"%1\">x</text></band>"_s,
        u"<page/><band type=\"summary\" height=\"5\"><line line-width=\"%1\"/></band>"_s,
    };
    for (const QString& place : places) {
        for (const QString& value : values) {
            const QString xml = u"<tolm-report version=\"1\">"_s + place.arg(value) + u"</tolm-report>"_s;
            try {
                // fromXml takes a display name that stands in the message where a load would put
                // the path.
                ReportTemplate::fromXml(xml.toUtf8(), u"Geometria"_s);
                ADD_FAILURE() << "accepted " << xml.toStdString();
            } catch (const ReportError& error) {
                EXPECT_TRUE(error.message().contains(u"Modelo de relatório \"Geometria\" inválido"_s))
                    << error.message().toStdString();
                // The message quotes the value as written, for example "1e400", not the number it
                // parsed to.
                EXPECT_TRUE(error.message().contains(u"valor \""_s + value + u"\" inválido"_s))
                    << error.message().toStdString();
            }
        }
    }
    // A template built in code is checked too.
    ReportTemplate built = ReportTemplate::fromXml("<tolm-report version=\"1\"><page/><band type=\"summary\" height=\"5\"/></tolm-report>");
    // Setting a field directly bypasses the parser, so only validate can catch it.
    built.bands[0].height = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(built.validate(u"Geometria"_s), ReportError);
    // Restoring the height means the next throw can only come from the margin.
    built.bands[0].height = 5;
    built.page.marginTop = std::numeric_limits<double>::infinity();
    EXPECT_THROW(built.validate(u"Geometria"_s), ReportError);
}

} // namespace
