// The walk of the numeric entries sees a box as a number only when the box says so; a plain text
// box whose text the code turns into a number said nothing ("Comissão" of the commission split
// took "-5", and "1.5" or "abc" as 0, with no word). Every such reading in both programs and the
// kit is of a declared box, through the kit's reading.

#include "support/CamposNumericos.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

QString raizDasFontes()
{
    return qEnvironmentVariable("TOLM_SOURCE_DIR");
}

TEST(LeiturasNumericas, TodaCaixaLidaComoNumeroDeclaraOQueGuarda)
{
    const QStringList achados = testsupport::leiturasNumericasSemTipo(
        raizDasFontes(), {QStringLiteral("src/sarvel"), QStringLiteral("src/quintor"), QStringLiteral("src/kit")});
    EXPECT_TRUE(achados.isEmpty()) << achados.join(QLatin1Char('\n')).toStdString();
}

// The reading finds what it is meant to find: a box read straight, through a QString taken from
// it, or named by its form; a declared box read through the kit passes.
TEST(LeiturasNumericas, AchaAsFormasDeLer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("p"));
    auto grava = [&](const char* nome, const char* texto) {
        QFile f(dir.filePath(QStringLiteral("p/") + QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    };
    grava("A.cpp",
          "void A::f() {\n"
          "    edtTaxa = new QLineEdit(this);\n"
          "    const auto v = text::parseNumber(edtTaxa->text());\n"
          "}\n");
    grava("B.cpp",
          "B::B() : m_item(new QLineEdit(this)) {}\n"
          "void B::ok() {\n"
          "    const QString texto = m_item->text();\n"
          "    const int n = texto.trimmed().toInt();\n"
          "}\n");
    grava("C.ui", "<widget class=\"QLineEdit\" name=\"cxComissao\">\n");
    grava("C.cpp",
          "void C::add() {\n"
          "    const auto c = text::Currency::fromPtBr(m_ui->cxComissao->text());\n"
          "}\n");
    grava("D.cpp",
          "void D::f() {\n"
          "    edtValor = new QLineEdit(this);\n"
          "    ui::declareNumeric(edtValor, ui::NumericKind::money());\n"
          "    const auto v = ui::readNumeric(edtValor);\n"
          "    edtNome = new QLineEdit(this);\n"
          "    const QString nome = edtNome->text().trimmed();\n"
          "}\n");
    const QStringList esperado = {QStringLiteral("p/A.cpp:3 edtTaxa"), QStringLiteral("p/B.cpp:4 m_item"),
                                  QStringLiteral("p/C.cpp:2 cxComissao")};
    EXPECT_EQ(testsupport::leiturasNumericasSemTipo(dir.path(), {QStringLiteral("p")}), esperado);
}

} // namespace
