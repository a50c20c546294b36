/*
 * General routines of the counter-sale program: settings read and written one key at a time in
 * Sarvel.ini, a monthly access log, fixed-width text layout, truncation, amounts written out in
 * Portuguese words, cleanup of leftover query files, grid column formats and the representative
 * list. Many functions only forward to kit or ui helpers. LinhaAcesso builds a log line from the
 * Sys fields and the clock, ArquivoAcesso names the month's file from LetraDrive, and GravaAcesso
 * joins the two. PesquisaModal reads the data module's GQuery after the search form has closed, so
 * that form must leave the chosen row current.
 */
#include "sarvel/core/U_CPR001.h"

#include "kit/ValidaDocumentos.h"

#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"

#include "kit/ChecaUsuario.h"
#include "kit/RotinasComuns.h"
#include "kit/Janelas.h"
#include "kit/UMensagensTolm.h"
#include "platform/os/Clock.h"
#include "platform/os/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/os/SystemInfo.h"
#include "platform/text/Encoding.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/Parse.h"
#include "platform/db/DataSet.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/StatusPanelBar.h"
#include "platform/ui/WaitCursor.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace sarvel {

// Prefixes the path built by ArquivoAcesso; while it is empty the log path starts with ":\", so it
// must be set before the first GravaAcesso.
QString LetraDrive;
QString PastaInventario;
QString Sys_Modo_OrdemDup;

namespace {

// A fresh IniFile on each call: no handle is kept, so each LeIni or GravaIni goes to the file on
// its own.
os::IniFile arquivoIni()
{
    return os::IniFile(os::programPath(u"Sarvel.ini"));
}

// Right-pads with blanks and never cuts: padDireita("Ana", 6) gives "Ana   ", while a longer name
// shifts every later column of the log line.
QString padDireita(const QString& texto, int largura)
{
    return texto.size() >= largura ? texto : texto + QString(largura - texto.size(), u' ');
}

} // namespace

QString LeIni(const QString& secao, const QString& chave, const QString& padrao)
{
    return arquivoIni().readString(secao, chave, padrao);
}

void GravaIni(const QString& secao, const QString& chave, const QString& valor)
{
    arquivoIni().writeString(secao, chave, valor);
}

// A missing key gives an empty string, which replaces whatever Sys held before.
void CarregaConfiguracaoInstalacao()
{
    Sys.Codigo_Cliente = LeIni(u"INSTALACAO"_s, u"CODIGO_CLIENTE"_s, QString());
    Sys.Cliente_confec = LeIni(u"INSTALACAO"_s, u"CLIENTE_CONFEC"_s, QString());
    Sys.Nome_Empresa = LeIni(u"INSTALACAO"_s, u"NOME_EMPRESA"_s, QString());
}

// Month then two-digit year of today: mm 07 and yy 05 give "...\rois0705.log", so each month gets
// a new file.
QString ArquivoAcesso()
{
    const QDate hoje = os::Clock::today();
    return os::localPath(LetraDrive + u":\\Sistemas\\Cadastro\\rois"_s + text::formatDateTime(u"mm"_s, hoje)
                         + text::formatDateTime(u"yy"_s, hoje) + u".log"_s);
}

QString LinhaAcesso(const QString& tipo, const QString& rotina, const QString& texto)
{
    // Read once, so the date and the time in the line come from the same instant.
    const QDateTime agora = os::Clock::now();
    QString linha = text::formatDateTime(u"dd/mm/yyyy"_s, agora) + u' ';
    linha += text::formatDateTime(u"hh:nn:ss"_s, agora) + u' ';
    linha += Sys.Chapa_Usuario + u' ';
    linha += padDireita(Sys.Nome_Usuario, 11);
    // The level is followed by one blank plus three more, four in all.
    linha += Sys.Nivel_Usuario + u" "_s + u"   "_s;
    linha += padDireita(Sys.Estacao, 13);
    linha += tipo;
    linha += u"[SarvWin ]"_s;
    // Session start and end lines (">") carry no routine field.
    if (tipo != u">"_s) {
        linha += u'[' + padDireita(rotina, 8) + u']';
    }
    // A supervisor release ("#") also records the supervisor's code, name padded to 10 and level,
    // closed by '>'.
    if (tipo == u"#"_s) {
        linha += Sys.Chapa_Supervisor + u' ' + padDireita(Sys.Nome_Supervisor, 10) + Sys.Nivel_Supervisor + u'>';
    }
    linha += texto;
    return linha;
}

void GravaAcesso(const QString& tipo, const QString& rotina, const QString& texto)
{
    // Opened in append mode on each call, which also creates the month's file; it closes when
    // arquivo leaves scope.
    QFile arquivo(ArquivoAcesso());
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Append)) {
        // Throws instead of failing silently, so the caller knows the line was not stored; the
        // same happens on a short write.
        throw std::runtime_error(
            (u"Não foi possível gravar o registro de acesso "_s + os::displayPath(arquivo.fileName())).toStdString());
    }
    // 7-bit ASCII: any other character (an accent, a symbol) is written as "?".
    const QString linha = LinhaAcesso(tipo, rotina, texto) + u"\r\n"_s;
    QByteArray bytes;
    bytes.reserve(linha.size());
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const QChar c = linha.at(i);
        // A surrogate pair is one character, so its low half is skipped and the pair becomes a
        // single "?" rather than two.
        if (c.isHighSurrogate() && i + 1 < linha.size() && linha.at(i + 1).isLowSurrogate()) {
            ++i;
        }
        bytes.append(c.unicode() < 128 ? char(c.unicode()) : '?');
    }
    if (arquivo.write(bytes) != bytes.size()) {
        throw std::runtime_error(
            (u"Não foi possível gravar o registro de acesso "_s + os::displayPath(arquivo.fileName())).toStdString());
    }
}

QString FormataTexto(const QString& texto, int largura, const QString& modo)
{
    QString base = texto;
    QChar preenche = u'0';
    bool aEsquerda = true;
    if (modo == u"M"_s) {
        // "M" shifts two decimals: a parsed 12.34 becomes "1234" (up to 15 significant digits, any
        // point turned into a comma), and unparseable text becomes "0".
        const double valor = text::parseNumber(texto).value_or(0.0) * 100.0;
        base = QString::number(valor, 'g', 15).replace(u'.', u',');
    } else if (modo == u"P"_s) {
        preenche = u' ';
    } else if (modo == u"S"_s) {
        preenche = u' ';
        aEsquerda = false;
    } else if (modo != u"N"_s) {
        return {};
    }
    // Text at or above the width comes back whole. Below it, FormataTexto("42", 5, "N") gives
    // "00042" and mode "S" gives "42   ".
    if (base.size() >= largura) {
        return base;
    }
    const QString enchimento(largura - base.size(), preenche);
    return aEsquerda ? enchimento + base : base + enchimento;
}

double TruncaDecimais(int casas, double valor)
{
    return text::truncate(valor, casas);
}

QString TrocaVirgulaPonto(const QString& texto)
{
    return kit::TrocaVirgulaPonto(texto);
}

QString DiretorioSistema()
{
    return os::programFolderWithSeparator();
}

QString VersaoSistema()
{
    return os::programVersion();
}

QString AnoAtual()
{
    return text::formatDateTime(u"yyyy"_s, os::Clock::today());
}

QString MesAtual()
{
    return text::formatDateTime(u"mm"_s, os::Clock::today());
}

void ApagaTemporarios()
{
    // The "_QSQ*" wildcard only prefilters. This pattern also requires digits and a .DB or .MB
    // extension, in any letter case.
    static const QRegularExpression nome(u"^_QSQ([0-9]+)\\.(DB|MB)$"_s, QRegularExpression::CaseInsensitiveOption);
    // Both the program folder and the root of drive C are swept; a folder that does not exist is
    // skipped.
    for (const QString& pasta : {os::programFolder(), os::driveRoot(u'C')}) {
        const QDir dir(pasta);
        if (!dir.exists()) {
            continue;
        }
        for (const QString& arquivo : dir.entryList({u"_QSQ*"_s}, QDir::Files)) {
            const QRegularExpressionMatch m = nome.match(arquivo);
            if (!m.hasMatch()) {
                continue;
            }
            // A digit run too long for int makes toInt return 0, which falls outside 1..10000, so
            // that file is kept. A failed remove is ignored.
            const int n = m.captured(1).toInt();
            if (n >= 1 && n <= 10000) {
                QFile::remove(dir.filePath(arquivo));
            }
        }
    }
}

QString LimpaCpfCnpj(const QString& texto)
{
    return kit::LimpaCpfCnpj(texto);
}

bool ChecaCnpj(const QString& texto)
{
    return kit::ChecaCnpj(texto);
}

bool ChecaCpf(const QString& texto)
{
    return kit::ChecaCpf(texto);
}

bool ValidaCpfCnpj(QString& formatado, const QString& texto)
{
    return kit::ValidaCpfCnpj(formatado, texto);
}

QString NumeroPorExtenso(quint32 n)
{
    static const char* const unidades[] = {"",       "um",       "dois",     "três",      "quatro",
                                           "cinco",  "seis",     "sete",     "oito",      "nove",
                                           "dez",    "onze",     "doze",     "treze",     "quatorze",
                                           "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
    static const char* const dezenas[] = {"",          "dez",      "vinte",   "trinta",  "quarenta",
                                          "cinqüenta", "sessenta", "setenta", "oitenta", "noventa"};
    static const char* const centenas[] = {"",           "cem",        "duzentos",   "trezentos", "quatrocentos",
                                           "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
    // Zero gives an empty string, which lets the recursive calls below drop a zero remainder: 1000
    // gives "um mil " with nothing after it.
    if (n == 0) {
        return {};
    }
    if (n < 20) {
        return QString::fromUtf8(unidades[n]);
    }
    if (n < 100) {
        // Round tens end with a blank. The others join with " e ": 21 gives "vinte e um".
        if (n % 10 == 0) {
            return QString::fromUtf8(dezenas[n / 10]) + u' ';
        }
        return QString::fromUtf8(dezenas[n / 10]) + u" e "_s + NumeroPorExtenso(n % 10);
    }
    if (n < 1000) {
        if (n % 100 == 0) {
            return QString::fromUtf8(centenas[n / 100]) + u' ';
        }
        // Only 101..199 reach here, because 100 is caught above and centenas[1] is "cem"; 150
        // gives " cento e cinqüenta ".
        if (n < 200) {
            return u" cento e "_s + NumeroPorExtenso(n % 100);
        }
        return QString::fromUtf8(centenas[n / 100]) + u" e "_s + NumeroPorExtenso(n % 100);
    }
    if (n < 1000000) {
        return NumeroPorExtenso(n / 1000) + u" mil "_s + NumeroPorExtenso(n % 1000);
    }
    if (n < 1000000000) {
        // n below 2,000,000 means a single million: 1,000,001 gives "um milhão um".
        return NumeroPorExtenso(n / 1000000) + (n < 2000000 ? u" milhão "_s : u" milhões "_s)
               + NumeroPorExtenso(n % 1000000);
    }
    // A quint32 stops at 4,294,967,295, so this branch tops out at "quatro bilhões ...".
    return NumeroPorExtenso(n / 1000000000) + (n < 2000000000u ? u" bilhão "_s : u" bilhões "_s)
           + NumeroPorExtenso(n % 1000000000);
}

QString ValorPorExtenso(double valor)
{
    // The bounds keep the whole part within quint32; below one cent the answer is empty.
    if (valor < 0.01 || valor > 4294967295.99) {
        return {};
    }
    // Rounded to whole cents before splitting: 1.5 gives 150 cents, that is 1 and 50, which reads
    // "um real", " e ", "cinqüenta", " centavos".
    const qint64 centavosTotal = qint64(std::llround(valor * 100.0));
    const quint32 inteiro = quint32(centavosTotal / 100);
    const quint32 centavos = quint32(centavosTotal % 100);
    QString texto = NumeroPorExtenso(inteiro);
    if (inteiro == 1) {
        texto += u" real "_s;
    } else if (inteiro > 1) {
        texto += u" reais "_s;
    }
    if (centavos != 0) {
        if (inteiro != 0) {
            texto += u" e "_s;
        }
        texto += NumeroPorExtenso(centavos);
        texto += centavos == 1 ? u" centavo "_s : u" centavos "_s;
    }
    return texto;
}

QString RemoveAcentos(const QString& texto)
{
    return kit::RemoveAcentos(texto);
}

QString CompletaAsteriscos(const QString& texto, int largura)
{
    if (largura < texto.size()) {
        return texto;
    }
    // Appends "* " pairs: (largura - size + 1) of them. "AB" with width 4 gets three pairs, "AB* *
    // * ", and text already at the width still gets one.
    return texto + u"* "_s.repeated(largura - texto.size() + 1);
}

QString CodificaSenha(const QString& texto)
{
    return kit::CodificaSenha(texto);
}

QString NomeComputador()
{
    return kit::NomeComputador();
}

int MostraFormModal(const std::function<QDialog*()>& cria)
{
    return kit::MostraFormModal(cria);
}

int PesquisaModal(const std::function<QDialog*()>& cria, QVariant& valor)
{
    // Cleared first, so a cancelled search, or a GQuery that is closed or empty, leaves valor
    // null.
    valor = QVariant();
    const int resultado = MostraFormModal(cria);
    if (resultado == QDialog::Accepted && DM_Cupom != nullptr && DM_Cupom->GQuery != nullptr
        && DM_Cupom->GQuery->isActive() && !DM_Cupom->GQuery->isEmpty()) {
        valor = DM_Cupom->GQuery->field(0).value();
    }
    return resultado;
}

void AbreFormMDI(QPointer<QWidget>& form, const std::function<QWidget*()>& cria, int imageIndex)
{
    kit::AbreFormMDI(form, cria, imageIndex);
}

void AtualizaDataSet(db::DataSet& dataSet)
{
    // Close then open rereads the rows from the database.
    dataSet.close();
    dataSet.open();
}

void FormataGrid(ui::DBGrid& grid)
{
    db::DataSet* dados = grid.dataSet();
    if (dados == nullptr) {
        return;
    }
    // Walks every field from last to first; each column is set on its own, so the order does not
    // matter. Field types not listed keep their current format.
    for (int i = dados->fieldCount() - 1; i >= 0; --i) {
        db::Field& campo = dados->field(i);
        const QString nome = campo.fieldName();
        switch (campo.dataType()) {
        case db::FieldType::Date:
            grid.setColumnTitleAlignment(nome, Qt::AlignHCenter);
            grid.setColumnAlignment(nome, Qt::AlignRight);
            // Only plain dates get a display format; date-time fields get alignment alone.
            campo.setDisplayFormat(u"dd/mm/yyyy"_s);
            break;
        case db::FieldType::DateTime:
            grid.setColumnTitleAlignment(nome, Qt::AlignHCenter);
            grid.setColumnAlignment(nome, Qt::AlignRight);
            break;
        case db::FieldType::SmallInt:
        case db::FieldType::Integer:
        case db::FieldType::LargeInt:
            grid.setColumnTitleAlignment(nome, Qt::AlignRight);
            grid.setColumnAlignment(nome, Qt::AlignRight);
            campo.setDisplayFormat(u"###,###,##0"_s);
            break;
        case db::FieldType::Float:
        case db::FieldType::Currency:
            grid.setColumnTitleAlignment(nome, Qt::AlignRight);
            grid.setColumnAlignment(nome, Qt::AlignRight);
            campo.setDisplayFormat(u"###,###,##0.00"_s);
            break;
        default:
            break;
        }
    }
}

void CarregaRepresentantes(db::Query& query, const QString& texto)
{
    query.close();
    QString sql = u"select Represen.\"Codigo do Representante\", Represen.\"Nome Fantasia Represent\", "
                  "Represen.\"Codigo do Representante\", Represen.\"Comissao do Representante\" "
                  "from \":N_CADASTRO:Represen\" Represen "
                  "where (Represen.\"Cod_Empresa\" = :pCod_Empresa) and (coalesce(Represen.\"Inativo Represent\", '')<>'S') "_s;
    // Installation 7324 narrows the list by manager description; every other installation lists
    // all active representatives of the company.
    const bool porGerencia = Sys.Codigo_Cliente == u"7324"_s;
    if (porGerencia) {
        sql += u"and (Upper(Represen.\"Descricao Gerencia\") Like :pDescricao_Gerencia)"_s;
    }
    query.setSql(sql);
    query.setParam(u"pCod_Empresa"_s, Sys.Cod_Empresa);
    if (porGerencia) {
        // texto goes between % wildcards as given, matching a description that contains it
        // anywhere.
        query.setParam(u"pDescricao_Gerencia"_s, u"%"_s + texto + u"%"_s);
    }
    query.open();
}

void MostraDicaCampo(QWidget* editor)
{
    ui::mostraDicaCampo(editor);
}

bool NavegaEnterEsc(QWidget* form, const QKeyEvent& key)
{
    return ui::navegaEnterEsc(form, key);
}

bool ListaAberta(QWidget* editor)
{
    return ui::listaAberta(editor);
}

} // namespace sarvel
