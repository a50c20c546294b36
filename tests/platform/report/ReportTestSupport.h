#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (const QString& text : texts) {
        *out << " \"" << text.toStdString() << '"';
    }
    *out << " }";
}

namespace reporttest {

// The sample template that the project ships.
inline QString sampleTemplatePath()
{
    const QString root = qEnvironmentVariable("TOLM_SOURCE_DIR", QStringLiteral(TOLM_SOURCE_DIR));
    return root + QStringLiteral("/resources/report/Relatorios/EXEMPLO.fr3");
}

// A template of one A4 page with the given bands (XML of <band> elements).
inline report::ReportTemplate templateWith(const QString& bands, const QString& page = QString())
{
    const QString xml = QStringLiteral("<?xml version=\"1.0\"?><tolm-report version=\"1\" name=\"Teste\">%1%2</tolm-report>")
                            .arg(page.isEmpty() ? QStringLiteral("<page paper=\"A4\"/>") : page, bands);
    return report::ReportTemplate::fromXml(xml.toUtf8(), QStringLiteral("Teste.fr3"));
}

// A one-band report whose only text is `text`, run with the report's variables and data sets.
inline QString evaluateText(report::Report& report, const QString& text)
{
    report.setTemplate(templateWith(
        QStringLiteral("<band type=\"summary\" height=\"10\"><text width=\"180\" height=\"5\">%1</text></band>")
            .arg(text.toHtmlEscaped())));
    const report::PreparedReport prepared = report.prepare();
    const QStringList texts = prepared.pageTexts(0);
    return texts.isEmpty() ? QString() : texts.first();
}

// Every line of text of a PDF, as pdftotext reads it with the layout kept.
inline QString pdfText(const QString& pdfPath)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfPath, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every text of every page, in reading order.
inline QStringList allTexts(const report::PreparedReport& prepared)
{
    QStringList texts;
    for (int i = 0; i < prepared.pageCount(); ++i) {
        texts += prepared.pageTexts(i);
    }
    return texts;
}

} // namespace reporttest
