// Prints a Paradox table as another program would read it: the field list, then one line per
// record, values separated by tabs (dates yyyy-MM-dd, numbers as written, memos through the .MB
// reader, "<nulo>" for a blank field). Used by tests to read exported files from another process.
// Usage: tolm_le_paradox <file.DB>

#include "platform/paradox/Paradox.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("uso: tolm_le_paradox <arquivo.DB>\n", stderr);
        return 2;
    }
    QTextStream saida(stdout);
    saida.setEncoding(QStringConverter::Utf8);
    try {
        const QString caminho = QString::fromLocal8Bit(argv[1]);
        const QList<paradox::FieldDef> campos = paradox::readFields(caminho);
        QStringList cabecalho;
        for (const paradox::FieldDef& f : campos) {
            cabecalho << f.name + QLatin1Char(':') + paradox::layoutCode(f);
        }
        saida << cabecalho.join(QLatin1Char('\t')) << '\n';
        for (const QVariantList& linha : paradox::readRecords(caminho)) {
            QStringList valores;
            for (const QVariant& v : linha) {
                if (!v.isValid()) {
                    valores << QStringLiteral("<nulo>");
                } else if (v.typeId() == QMetaType::QDate) {
                    valores << v.toDate().toString(Qt::ISODate);
                } else if (v.typeId() == QMetaType::Double) {
                    valores << QString::number(v.toDouble(), 'g', 15);
                } else {
                    valores << v.toString().replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
                }
            }
            saida << valores.join(QLatin1Char('\t')) << '\n';
        }
    } catch (const paradox::ParadoxError& e) {
        std::fputs(e.what(), stderr);
        std::fputs("\n", stderr);
        return 1;
    }
    return 0;
}
