#include "quintor/exchange/uImportaTabelas.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Clock.h"
#include "platform/text/Encoding.h"
#include "platform/text/Lines.h"
#include "quintor/core/LeituraPedido.h"
#include "quintor/core/ULog.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/orders/SituacaoEnvio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace quintor {

namespace {

struct Cancelamento
{
};

QString digitos(const QString& texto)
{
    QString r;
    for (QChar c : texto) {
        if (c.isDigit()) {
            r += c;
        }
    }
    return r;
}

// Digits 0 to 9 only, at least one.
bool soAlgarismos(QStringView s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A plain decimal integer ("-" and digits): one that failed to convert is out of range.
bool inteiroDecimal(const QString& s)
{
    return soAlgarismos(s.startsWith(QLatin1Char('-')) ? QStringView(s).sliced(1) : QStringView(s));
}

QString tempo(qint64 segundos)
{
    segundos %= 24 * 3600;
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg((segundos / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

// The columns that identify a row of a table file: a second line with the same values is refused.
// Tables left out have no such key (a row may repeat).
QStringList chaveDaTabela(const QString& tabela)
{
    static const QHash<QString, QStringList> chaves{
        {QStringLiteral("CAD_DESTINAT"), {QStringLiteral("CODIGO")}},
        {QStringLiteral("CAD_AREA"), {QStringLiteral("CODIGO_DA_AREA")}},
        {QStringLiteral("CAD_ATIVID"), {QStringLiteral("CODIGO_ATIVIDADE")}},
        {QStringLiteral("CAD_CARTOES"), {QStringLiteral("NOME_DO_CARTAO")}},
        {QStringLiteral("CAD_CFO"), {QStringLiteral("CODIGO_FISCAL_DE_OPERACAO")}},
        {QStringLiteral("CAD_COBRADOR"), {QStringLiteral("CODIGO_DO_COBRADOR")}},
        {QStringLiteral("CAD_EMPRESAS"), {QStringLiteral("CODIGO_DA_EMPRESA")}},
        {QStringLiteral("CAD_REPRESEN"), {QStringLiteral("CODIGO_DO_REPRESENTANTE"), QStringLiteral("COD_EMPRESA")}},
        {QStringLiteral("CAD_DESTAUT"), {QStringLiteral("CODIGO"), QStringLiteral("SEQUENCIA")}},
        {QStringLiteral("CAD_DESTINFO"), {QStringLiteral("CODIGO")}},
        {QStringLiteral("CAD_DESTMSG"), {QStringLiteral("CODIGO")}},
        {QStringLiteral("CAD_DESTOBS"), {QStringLiteral("CODIGO")}},
        {QStringLiteral("CAD_END_COB"), {QStringLiteral("CODIGO")}},
        {QStringLiteral("CAD_FICHACLI"), {QStringLiteral("CODIGO")}},
        {QStringLiteral("CAD_ROTA"), {QStringLiteral("CODIGO_DA_ROTA")}},
        {QStringLiteral("CAD_TPPAGTO"), {QStringLiteral("TIPO_DO_PAGAMENTO")}},
        {QStringLiteral("CAD_USUARIOS"), {QStringLiteral("CHAPA"), QStringLiteral("COD_EMPRESA")}},
        {QStringLiteral("CHE_BANCO"), {QStringLiteral("CODIGO_BANCO")}},
        {QStringLiteral("CHE_CHEQUEC"), {QStringLiteral("NUMERO_DO_LANCAMENTO")}},
        {QStringLiteral("COR_CCUSTO"), {QStringLiteral("CODIGO_CCUSTO")}},
        {QStringLiteral("EST_CORES"), {QStringLiteral("CODIGO_DA_COR_TECIDO")}},
        {QStringLiteral("EST_FAMILIA"), {QStringLiteral("CODIGO_DA_FAMILIA")}},
        {QStringLiteral("EST_ITENS"), {QStringLiteral("CODIGO_DO_ITEM")}},
        {QStringLiteral("EST_MARCAS"), {QStringLiteral("CODIGO_DA_MARCA")}},
        {QStringLiteral("EST_TPGRADE"), {QStringLiteral("CODIGO_DA_GRADE")}},
        {QStringLiteral("EST_TPPAGTO"), {QStringLiteral("TIPO_DO_PAGAMENTO")}},
        {QStringLiteral("VEN_CONDPGTO"), {QStringLiteral("CONDICAO_DE_PAGAMENTO")}},
        {QStringLiteral("VEN_DESTIN"), {QStringLiteral("CODIGO_DA_DESTINACAO")}},
        {QStringLiteral("VEN_ESTADOS"), {QStringLiteral("UF")}},
        {QStringLiteral("VEN_P_QUIWIN"), {QStringLiteral("CODIGO_EMPRESA")}},
        {QStringLiteral("VEN_TRANSPOR"), {QStringLiteral("CODIGO_DA_TRANSPORTADORA")}},
        {QStringLiteral("VEN_TBPRCAB"), {QStringLiteral("CODIGO_DA_TABELA")}},
        {QStringLiteral("VEN_TBPRITE"), {QStringLiteral("CODIGO_DA_TABELA"), QStringLiteral("CODIGO_DO_ITEM")}},
        {QStringLiteral("VEN_PEDIDOC"), {QStringLiteral("NUMERO_DO_PEDIDO")}},
        {QStringLiteral("VEN_PEDIDOG"), {QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("ITEM_DO_PEDIDO")}},
        {QStringLiteral("VEN_PEDIDOV"), {QStringLiteral("NUMERO_DO_PEDIDO"), QStringLiteral("SEQUENCIA")}},
        {QStringLiteral("VEN_VEN_REGC"), {QStringLiteral("CODIGO_DA_REGRA")}},
        {QStringLiteral("VEN_VEN_REGD"), {QStringLiteral("CODIGO_DA_REGRA"), QStringLiteral("CODIGO_DA_COR_TECIDO")}},
        {QStringLiteral("EST_ITEN_COR"), {QStringLiteral("CODIGO_DO_ITEM"), QStringLiteral("CODIGO_DA_COR_TECIDO")}},
        {QStringLiteral("EST_ITEN_COM"), {QStringLiteral("CODIGO_DO_ITEM")}},
    };
    return chaves.value(tabela);
}

// The key columns that every row must fill: the code that names the row (the key's first
// column) and, for a price, the item too. Tables without a key have none.
QStringList colunasObrigatorias(const QString& tabela)
{
    if (tabela == QLatin1String("VEN_TBPRITE")) {
        return {QStringLiteral("CODIGO_DA_TABELA"), QStringLiteral("CODIGO_DO_ITEM")};
    }
    const QStringList chave = chaveDaTabela(tabela);
    return chave.isEmpty() ? QStringList() : QStringList{chave.first()};
}

const QStringList& companheiras()
{
    static const QStringList t{QStringLiteral("CAD_DESTAUT"), QStringLiteral("CAD_DESTINFO"), QStringLiteral("CAD_DESTMSG"),
                               QStringLiteral("CAD_DESTOBS"), QStringLiteral("CAD_END_COB"), QStringLiteral("CAD_FICHACLI")};
    return t;
}

} // namespace

const QColor TImportador::CorErro(0xC0, 0x00, 0x00);

const QStringList& NomesTabelasImportacao()
{
    static const QStringList nomes{
        QStringLiteral("CAD_CIDADES"), QStringLiteral("CAD_DESTINAT"), QStringLiteral("CAD_AREA"), QStringLiteral("CAD_ATIVID"),
        QStringLiteral("CAD_CARTOES"), QStringLiteral("CAD_CFO"), QStringLiteral("CAD_PAISES"), QStringLiteral("CAD_COBRADOR"),
        QStringLiteral("CAD_EMPRESAS"), QStringLiteral("CAD_P_DEST"), QStringLiteral("CAD_REPRESEN"), QStringLiteral("CAD_DESTAUT"),
        QStringLiteral("CAD_DESTINFO"), QStringLiteral("CAD_DESTMSG"), QStringLiteral("CAD_DESTOBS"), QStringLiteral("CAD_END_COB"),
        QStringLiteral("CAD_FICHACLI"), QStringLiteral("CAD_ROTA"), QStringLiteral("CAD_TPPAGTO"), QStringLiteral("CAD_USUARIOS"),
        QStringLiteral("CHE_BANCO"), QStringLiteral("CHE_CDPESSOA"), QStringLiteral("CHE_CHEQUEC"), QStringLiteral("CHE_CHEQUEI"),
        QStringLiteral("COR_CCUSTO"), QStringLiteral("EST_CORES"), QStringLiteral("EST_FAMILIA"), QStringLiteral("EST_ITENS"),
        QStringLiteral("EST_MARCAS"), QStringLiteral("EST_TPGRADE"), QStringLiteral("EST_TPPAGTO"), QStringLiteral("REC_DUPLIC"),
        QStringLiteral("VEN_CONDPGTO"), QStringLiteral("VEN_DESTIN"), QStringLiteral("VEN_ESTADOS"), QStringLiteral("VEN_P_QUIWIN"),
        QStringLiteral("VEN_TRANSPOR"), QStringLiteral("VEN_TABFRETE"), QStringLiteral("VEN_TBPRCAB"), QStringLiteral("VEN_TBPRITE"),
        QStringLiteral("VEN_TRDESCTO"), QStringLiteral("VEN_PEDIDOC"), QStringLiteral("VEN_PEDIDOG"), QStringLiteral("VEN_PEDIDOV"),
        QStringLiteral("VEN_VEN_REGC"), QStringLiteral("VEN_VEN_REGD"), QStringLiteral("EST_ITEN_COR"), QStringLiteral("EST_ITEN_COM"),
        QStringLiteral("CAD_SYSTABLE")};
    return nomes;
}

QString NomeTabela(TTabelasImportacao tabela)
{
    return NomesTabelasImportacao().value(int(tabela));
}

QList<ArquivoImportacao> ListaArquivosVazia()
{
    QList<ArquivoImportacao> lista;
    const QStringList& nomes = NomesTabelasImportacao();
    for (int i = 0; i < nomes.size(); ++i) {
        ArquivoImportacao a;
        a.ID = i;
        a.TABELA = nomes[i];
        lista.append(a);
    }
    return lista;
}

int ResultadoCasamento::encontrados() const
{
    int n = 0;
    for (const ArquivoImportacao& a : arquivos) {
        n += a.ENCONTRADO ? 1 : 0;
    }
    return n;
}

ErroImportacao::ErroImportacao(const QString& tabela, const QString& mensagem)
    : std::runtime_error(mensagem.toStdString())
    , m_tabela(tabela)
    , m_message(mensagem)
{
}

namespace {

// A file in UTF-16 without a byte-order mark: in its first characters (plain text, one byte of
// each pair zero) the zero bytes all sit on the same side. 0: no; 1: little-endian; 2: big-endian.
int utf16SemMarca(QByteArrayView bytes)
{
    const qsizetype pares = std::min<qsizetype>(bytes.size(), 512) / 2;
    if (pares < 1) {
        return 0;
    }
    qsizetype zerosImpares = 0;
    qsizetype zerosPares = 0;
    for (qsizetype p = 0; p < pares; ++p) {
        const bool zeroPar = bytes[2 * p] == 0;
        const bool zeroImpar = bytes[2 * p + 1] == 0;
        zerosPares += zeroPar && !zeroImpar ? 1 : 0;
        zerosImpares += zeroImpar && !zeroPar ? 1 : 0;
    }
    if (zerosImpares * 10 >= pares * 9) {
        return 1;
    }
    if (zerosPares * 10 >= pares * 9) {
        return 2;
    }
    return 0;
}

// Refuses the file: its name, the line and the character position (from 1) of the fault, found
// from the text read before it.
[[noreturn]] void recusaCodificacao(const QString& arquivo, QStringView antes, const QString& motivo)
{
    int linha = 1;
    int coluna = 1;
    text::lineAndColumn(antes, linha, coluna);
    throw ErroImportacao(QFileInfo(arquivo).completeBaseName(),
                         QStringLiteral("%1, linha %2, posição %3: %4").arg(QFileInfo(arquivo).fileName()).arg(linha).arg(coluna).arg(motivo));
}

// Text read after a byte-order mark may hold any character, the database's columns only those of
// Windows-1252 (any other would be stored as "?"). Composed first, as the database layer does (a
// letter followed by a combining accent is the accented letter), then refused at the first
// character left outside the code page.
QString SoWindows1252(const QString& arquivo, const QString& lido)
{
    const QString texto = lido.normalized(QString::NormalizationForm_C);
    const qsizetype fora = text::firstOutsideWindows1252(texto);
    if (fora < 0) {
        return texto;
    }
    const QChar c = texto[fora];
    const bool par = c.isHighSurrogate() && fora + 1 < texto.size() && texto[fora + 1].isLowSurrogate();
    const char32_t codigo = par ? QChar::surrogateToUcs4(c, texto[fora + 1]) : char32_t(c.unicode());
    recusaCodificacao(arquivo, QStringView(texto).first(fora),
                      QStringLiteral("o caractere \"%1\" (U+%2) não existe em Windows-1252, a codificação da base de dados, e "
                                     "seria gravado como \"?\".")
                          .arg(QStringView(texto).sliced(fora, par ? 2 : 1).toString(),
                               QString::number(uint(codigo), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
}

// The file's text: Windows-1252 unless it starts with a byte-order mark (UTF-8, UTF-16). Refused
// (ErroImportacao, with the file, the line and the position): a file in UTF-8 or UTF-16 without
// the mark, bytes that are not UTF-8 after a UTF-8 mark, a UTF-16 file whose code units do not
// pair up, a UTF-32 file, and after a mark a character that Windows-1252 does not have.
// Ctrl+Z bytes ending a file of bytes (the end-of-file mark of old DOS programs) are its end, not
// a line: only there, never inside the file.
QString LeTextoArquivo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        throw ErroImportacao(QFileInfo(arquivo).completeBaseName(),
                             QStringLiteral("Não foi possível ler o arquivo %1.").arg(QFileInfo(arquivo).fileName()));
    }
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        throw ErroImportacao(QFileInfo(arquivo).completeBaseName(),
                             QStringLiteral("Não foi possível ler o arquivo %1 até o fim.").arg(QFileInfo(arquivo).fileName()));
    }
    if (!bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")) {
        while (bytes.endsWith('\x1A')) {
            bytes.chop(1);
        }
    }
    static const QString ansi = QStringLiteral("os arquivos da matriz devem vir em ANSI (Windows-1252).");
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\x00\x00", 4)) || bytes.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4))) {
        recusaCodificacao(arquivo, QStringView(), QStringLiteral("o arquivo está gravado em UTF-32; ") + ansi);
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArrayView corpo = QByteArrayView(bytes).sliced(3);
        const qsizetype erro = text::firstInvalidUtf8(corpo);
        if (erro >= 0) {
            recusaCodificacao(arquivo, QString::fromUtf8(corpo.first(erro)),
                              QStringLiteral("o byte 0x%1 não é UTF-8 válido, e o arquivo começa com a marca de UTF-8.")
                                  .arg(QString::number(uchar(corpo[erro]), 16).toUpper().rightJustified(2, QLatin1Char('0'))));
        }
        return SoWindows1252(arquivo, QString::fromUtf8(corpo));
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool le = bytes.startsWith("\xFF\xFE");
        const QByteArrayView corpo = QByteArrayView(bytes).sliced(2);
        QString texto;
        texto.reserve(corpo.size() / 2);
        const qsizetype unidades = corpo.size() / 2;
        auto unidade = [&](qsizetype k) {
            const uchar a = uchar(corpo[2 * k]);
            const uchar b = uchar(corpo[2 * k + 1]);
            return char16_t(le ? (a | (b << 8)) : ((a << 8) | b));
        };
        const QString nome = le ? QStringLiteral("UTF-16 (little-endian)") : QStringLiteral("UTF-16 (big-endian)");
        for (qsizetype k = 0; k < unidades; ++k) {
            const char16_t u = unidade(k);
            if (QChar::isHighSurrogate(u) && k + 1 < unidades && QChar::isLowSurrogate(unidade(k + 1))) {
                texto.append(QChar(u));
                texto.append(QChar(unidade(k + 1)));
                ++k;
                continue;
            }
            if (QChar::isSurrogate(u)) {
                recusaCodificacao(arquivo, texto, QStringLiteral("caractere %1 incompleto (meio par substituto).").arg(nome));
            }
            texto.append(QChar(u));
        }
        if (corpo.size() % 2 != 0) {
            recusaCodificacao(arquivo, texto, QStringLiteral("o arquivo %1 termina no meio de um caractere.").arg(nome));
        }
        return SoWindows1252(arquivo, texto);
    }
    if (const int u16 = utf16SemMarca(bytes)) {
        recusaCodificacao(arquivo, QStringView(),
                          QStringLiteral("o arquivo está gravado em UTF-16 (%1) sem marca de ordem de bytes; ")
                                  .arg(u16 == 1 ? QStringLiteral("little-endian") : QStringLiteral("big-endian"))
                              + ansi);
    }
    // The head office writes ANSI (Windows-1252). A file whose bytes are all well-formed UTF-8
    // with at least one multi-byte sequence was saved in another encoding: read as ANSI it would
    // store mojibake, so it is refused.
    qsizetype primeiro = -1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (uchar(bytes[i]) >= 0x80) {
            primeiro = i;
            break;
        }
    }
    if (primeiro >= 0 && text::firstInvalidUtf8(bytes) < 0) {
        recusaCodificacao(arquivo, text::fromWindows1252(QByteArrayView(bytes).first(primeiro)),
                          QStringLiteral("o arquivo está gravado em UTF-8 sem marca de ordem de bytes; ") + ansi);
    }
    return text::fromWindows1252(bytes);
}

// The lines that hold something, each with its line number in the file (from 1). A line ends
// with CR LF, CR or LF.
QList<QPair<int, QString>> LeLinhasNumeradas(const QString& arquivo)
{
    QList<QPair<int, QString>> linhas;
    const QStringList todas = text::textLines(LeTextoArquivo(arquivo));
    for (int i = 0; i < todas.size(); ++i) {
        if (!todas[i].trimmed().isEmpty()) {
            linhas.append({i + 1, todas[i]});
        }
    }
    return linhas;
}

} // namespace

QStringList LeLinhasArquivo(const QString& arquivo)
{
    QStringList linhas;
    for (const auto& l : LeLinhasNumeradas(arquivo)) {
        linhas.append(l.second);
    }
    return linhas;
}

ResultadoCasamento CasaArquivos(db::Connection& conexao, const QString& pasta, const QString& cgcEmpresa)
{
    ResultadoCasamento r;
    r.arquivos = ListaArquivosVazia();
    QStringList txt;
    const QFileInfoList entradas = QDir(pasta).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& e : entradas) {
        if (e.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0) {
            txt.append(e.absoluteFilePath());
        }
    }
    if (txt.isEmpty()) {
        r.aviso = QStringLiteral("Não existem dados para serem importados!");
        return r;
    }
    const QString cgc = digitos(cgcEmpresa);
    if (!cgc.isEmpty()) {
        QString empresas;
        for (const QString& t : txt) {
            if (QFileInfo(t).completeBaseName().compare(QLatin1String("CAD_EMPRESAS"), Qt::CaseInsensitive) == 0) {
                empresas = t;
            }
        }
        bool pertence = false;
        if (!empresas.isEmpty()) {
            int posicao = -1;
            const QList<db::ColumnInfo> colunas = conexao.tableColumns(QStringLiteral("CAD_EMPRESAS"));
            for (int i = 1; i < colunas.size(); ++i) {
                if (colunas[i].name.compare(QLatin1String("CGC_EMPRESA"), Qt::CaseInsensitive) == 0) {
                    posicao = i - 1;
                }
            }
            QStringList linhas;
            try {
                linhas = LeLinhasArquivo(empresas);
            } catch (const ErroImportacao& e) {
                r.aviso = e.message();
                return r;
            }
            for (const QString& linha : linhas) {
                const QStringList campos = linha.split(QLatin1Char(';'));
                if (posicao >= 0 && posicao < campos.size() && digitos(campos[posicao]) == cgc) {
                    pertence = true;
                }
            }
        }
        if (!pertence) {
            r.aviso = QStringLiteral("Os arquivos selecionados não pertencem à Empresa do sistema!");
            return r;
        }
    }
    for (const QString& t : txt) {
        const QString nome = QFileInfo(t).completeBaseName().toUpper();
        const int i = int(NomesTabelasImportacao().indexOf(nome));
        if (i < 0) {
            continue;
        }
        ArquivoImportacao& a = r.arquivos[i];
        a.IMPORTAR = true;
        a.ENCONTRADO = true;
        a.ARQUIVO = t;
        try {
            a.NUMERO_DE_REGISTROS = int(LeLinhasArquivo(t).size());
        } catch (const ErroImportacao&) {
            a.NUMERO_DE_REGISTROS = 0;
        }
    }
    return r;
}

bool LeValorCampo(const db::ColumnInfo& coluna, const QString& texto, QVariant& valor, QString& motivo)
{
    using db::FieldType;
    if (coluna.type == FieldType::String || coluna.type == FieldType::Memo) {
        if (texto.isEmpty()) {
            valor = QVariant();
            return true;
        }
        if (coluna.type == FieldType::String && coluna.size > 0 && texto.size() > coluna.size) {
            motivo = QStringLiteral("texto com %1 caracteres, mais que os %2 da coluna").arg(texto.size()).arg(coluna.size);
            return false;
        }
        valor = texto;
        return true;
    }
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        valor = QVariant();
        return true;
    }
    bool ok = false;
    switch (coluna.type) {
    case FieldType::SmallInt: {
        const int n = t.toInt(&ok);
        if (!ok || n < -32768 || n > 32767) {
            motivo = inteiroDecimal(t) ? QStringLiteral("número inteiro \"%1\" fora da faixa da coluna").arg(t)
                                       : QStringLiteral("número inteiro inválido \"%1\"").arg(t);
            return false;
        }
        valor = n;
        return true;
    }
    case FieldType::Integer: {
        const int n = t.toInt(&ok);
        if (!ok) {
            motivo = inteiroDecimal(t) ? QStringLiteral("número inteiro \"%1\" fora da faixa da coluna").arg(t)
                                       : QStringLiteral("número inteiro inválido \"%1\"").arg(t);
            return false;
        }
        valor = n;
        return true;
    }
    case FieldType::LargeInt: {
        const qlonglong n = t.toLongLong(&ok);
        if (!ok) {
            motivo = inteiroDecimal(t) ? QStringLiteral("número inteiro \"%1\" fora da faixa da coluna").arg(t)
                                       : QStringLiteral("número inteiro inválido \"%1\"").arg(t);
            return false;
        }
        valor = n;
        return true;
    }
    case FieldType::Float:
    case FieldType::Currency: {
        // Hundredths: "123450", or the same with the point before the last two digits
        // ("00001234.50"). A point anywhere else would move the value by a power of ten
        // ("12.5" read as 1,25), so it is refused.
        const qsizetype ponto = t.indexOf(QLatin1Char('.'));
        if (ponto >= 0) {
            const qsizetype casas = t.size() - ponto - 1;
            if (t.indexOf(QLatin1Char('.'), ponto + 1) >= 0) {
                motivo = QStringLiteral("valor numérico \"%1\" com mais de um ponto; o valor deve ter o ponto só antes das duas casas "
                                        "decimais (00001234.50) ou nenhum ponto (123450)").arg(t);
                return false;
            }
            if (casas != 2) {
                motivo = QStringLiteral("valor numérico \"%1\" com %2 casa(s) depois do ponto; o valor deve ter exatamente duas casas "
                                        "decimais depois do ponto (00001234.50) ou nenhum ponto (123450)").arg(t).arg(casas);
                return false;
            }
        }
        QString s = t;
        s.remove(QLatin1Char('.'));
        // A sign only in front and digits only after the point: ".-7" and ". 5" are not numbers.
        const qlonglong centesimos = s.toLongLong(&ok);
        const bool forma = inteiroDecimal(s) && (ponto < 0 || soAlgarismos(t.mid(ponto + 1)));
        if (!ok || !forma) {
            motivo = !ok && inteiroDecimal(s) ? QStringLiteral("valor numérico \"%1\" fora da faixa da coluna").arg(t)
                                               : QStringLiteral("valor numérico inválido \"%1\"").arg(t);
            return false;
        }
        // The value must fit its column: a scaled column (NUMERIC(p,s)) holds less than
        // 10^(p-s); a double holds every hundredth exactly up to 2^53.
        const qulonglong absoluto = centesimos < 0 ? qulonglong(-(centesimos + 1)) + 1 : qulonglong(centesimos);
        bool cabe = absoluto <= (qulonglong(1) << 53);
        if (cabe && coluna.precision > 0 && coluna.precision - coluna.scale >= 0 && coluna.precision - coluna.scale < 17) {
            qulonglong limite = 100;   // hundredths in one unit
            for (int i = 0; i < coluna.precision - coluna.scale; ++i) {
                limite *= 10;
            }
            cabe = absoluto < limite;
        }
        if (!cabe) {
            motivo = QStringLiteral("valor numérico \"%1\" fora da faixa da coluna").arg(t);
            return false;
        }
        valor = double(centesimos) / 100.0;
        return true;
    }
    case FieldType::Date: {
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
            motivo = QStringLiteral("data inválida \"%1\"").arg(t);
            return false;
        }
        valor = d;
        return true;
    }
    case FieldType::DateTime: {
        QDateTime dt = QDateTime::fromString(t, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
            if (d.isValid()) {
                dt = QDateTime(d, QTime(0, 0));
            }
        }
        if (!dt.isValid()) {
            motivo = QStringLiteral("data inválida \"%1\"").arg(t);
            return false;
        }
        valor = dt;
        return true;
    }
    case FieldType::Time: {
        QTime h = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
        if (!h.isValid()) {
            h = QTime::fromString(t, QStringLiteral("hh:mm"));
        }
        if (!h.isValid()) {
            motivo = QStringLiteral("hora inválida \"%1\"").arg(t);
            return false;
        }
        valor = h;
        return true;
    }
    default:
        valor = QVariant();
        return true;
    }
}

struct TImportador::Tabela
{
    QString nome;
    QList<db::ColumnInfo> colunas;   // without ID

    int indice(const char* coluna) const
    {
        for (int i = 0; i < colunas.size(); ++i) {
            if (colunas[i].name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0) {
                return i;
            }
        }
        return -1;
    }
};

TImportador::TImportador(db::Connection& conexao, std::function<QString()> proximoCodigo)
    : m_conexao(conexao)
    , m_proximoCodigo(std::move(proximoCodigo))
    , m_representante(Sys().Cod_Representante)
{
}

void TImportador::checaAbortar(const Eventos& eventos)
{
    if (eventos.abortar && eventos.abortar()) {
        throw Cancelamento{};
    }
}

ResultadoImportacao TImportador::importa(const QList<ArquivoImportacao>& arquivos, TLog* log, const Eventos& eventos)
{
    ResultadoImportacao r;
    QString tabelaAtual;
    m_linhasLog.clear();
    m_adotados.clear();
    m_movidos.clear();
    m_pedidosDoArquivo.clear();
    m_registros = 0;
    try {
        db::TransactionGuard guarda(m_conexao);
        int total = 0;
        for (const ArquivoImportacao& a : arquivos) {
            total += a.IMPORTAR ? 1 : 0;
        }
        int posicao = 0;
        for (const ArquivoImportacao& a : arquivos) {
            if (!a.IMPORTAR) {
                continue;
            }
            checaAbortar(eventos);
            tabelaAtual = a.TABELA;
            if (eventos.inicioTabela) {
                eventos.inicioTabela(a.TABELA, ++posicao, total);
            }
            importaTabela(a, log, eventos);
            ++r.tabelasImportadas;
            checaAbortar(eventos);
        }
        checaBaseUtilizavel(arquivos);
        guarda.commit();
        r.fim = ResultadoImportacao::Fim::Concluida;
        r.registros = m_registros;
        if (log) {
            for (const QString& linha : m_linhasLog) {
                log->TextoSimples(linha);
            }
        }
        return r;
    } catch (const Cancelamento&) {
        r.fim = ResultadoImportacao::Fim::Cancelada;
        r.tabelasImportadas = 0;
        if (log) {
            log->TextoColorido({QStringLiteral("Cancelada:"), QStringLiteral("a importação foi desfeita, nenhum registro foi gravado.")},
                               {CorErro, TLog::CorPadrao});
        }
        return r;
    } catch (const ErroImportacao& e) {
        r.erro = e.message();
        tabelaAtual = e.tabela().isEmpty() ? tabelaAtual : e.tabela();
    } catch (const std::exception& e) {
        r.erro = mensagemDe(e);
    }
    r.fim = ResultadoImportacao::Fim::Falhou;
    r.tabelasImportadas = 0;
    if (log) {
        log->TextoColorido({QStringLiteral("Erro:"), QStringLiteral("Arquivo ") + tabelaAtual + QStringLiteral(" contem erros")},
                           {CorErro, TLog::CorPadrao});
        for (const QString& linha : r.erro.split(QLatin1Char('\n'))) {
            log->TextoSimples(linha);
        }
        log->TextoSimples(QStringLiteral("A importação foi desfeita: nenhum registro foi gravado."));
        log->Linha();
    }
    return r;
}

// A package may empty a table (a file of 0 bytes), but not the users nor the companies'
// parameters: without them nobody could log in again, not even to import the next package.
void TImportador::checaBaseUtilizavel(const QList<ArquivoImportacao>& arquivos)
{
    const struct
    {
        const char* tabela;
        const char* falta;
    } essenciais[] = {
        {"CAD_USUARIOS", "sem nenhum usuário: ninguém poderia entrar no sistema, nem para importar o próximo pacote"},
        {"VEN_P_QUIWIN", "sem os parâmetros de nenhuma empresa: o sistema não poderia ser usado"},
    };
    for (const auto& e : essenciais) {
        const QString tabela = QString::fromLatin1(e.tabela);
        const bool importada = std::any_of(arquivos.cbegin(), arquivos.cend(),
                                           [&tabela](const ArquivoImportacao& a) { return a.IMPORTAR && a.TABELA == tabela; });
        if (!importada) {
            continue;
        }
        auto rs = m_conexao.select(QStringLiteral("SELECT COUNT(*) FROM ") + tabela);
        if (rs->next() && rs->value(0).toLongLong() == 0) {
            throw ErroImportacao(tabela, QStringLiteral("O arquivo %1.txt está vazio e deixaria a base de dados %2. O pacote não foi importado.")
                                             .arg(tabela, QString::fromUtf8(e.falta)));
        }
    }
}

void TImportador::importaTabela(const ArquivoImportacao& arquivo, TLog* log, const Eventos& eventos)
{
    const QDateTime inicio = os::Clock::now();
    Tabela tabela;
    tabela.nome = arquivo.TABELA;
    if (!NomesTabelasImportacao().contains(tabela.nome)) {
        throw ErroImportacao(tabela.nome, QStringLiteral("Tabela desconhecida: %1").arg(tabela.nome));
    }
    const QList<db::ColumnInfo> colunas = m_conexao.tableColumns(tabela.nome);
    tabela.colunas = colunas.mid(1);

    std::vector<QVariantList> linhas = leArquivo(tabela, arquivo.ARQUIVO, eventos);
    bool pula = false;
    if (tabela.nome == QLatin1String("CAD_CIDADES")) {
        auto rs = m_conexao.select(QStringLiteral("SELECT COUNT(1) FROM CAD_CIDADES"));
        pula = rs->next() && rs->value(0).toLongLong() == qint64(linhas.size());
    }
    if (!pula) {
        if (tabela.nome == QLatin1String("CAD_DESTINAT")) {
            mesclaClientes(tabela, linhas, log, eventos);
            m_registros += int(linhas.size());
        } else {
            if (tabela.nome == QLatin1String("VEN_TBPRCAB") || tabela.nome == QLatin1String("VEN_TBPRITE")) {
                const int c = tabela.indice("CODIGO_DA_TABELA");
                QSet<QString> feitos;
                for (const QVariantList& linha : linhas) {
                    const QString codigo = c >= 0 ? linha.value(c).toString() : QString();
                    if (feitos.contains(codigo)) {
                        continue;
                    }
                    feitos.insert(codigo);
                    if (linha.value(c).isNull()) {
                        m_conexao.execute(QStringLiteral("DELETE FROM ") + tabela.nome + QStringLiteral(" WHERE (CODIGO_DA_TABELA IS NULL)"));
                    } else {
                        m_conexao.execute(QStringLiteral("DELETE FROM ") + tabela.nome + QStringLiteral(" WHERE (CODIGO_DA_TABELA = :pCodigo)"),
                                          {{QStringLiteral("pCodigo"), codigo}});
                    }
                }
            } else if (companheiras().contains(tabela.nome)) {
                // The rows of the customers registered here stay, and so do the rows a local
                // customer took to the head office's code (in this import or an earlier one, moved
                // or kept under the same code: CAD_DEST_ADOTADO), unless the file brings rows for
                // that code: only the head office's own rows are replaced whole.
                const db::Params params{{QStringLiteral("pTelex"), QStringLiteral("N")}, {QStringLiteral("pTabela"), tabela.nome}};
                m_conexao.execute(QStringLiteral("DELETE FROM ") + tabela.nome
                                      + QStringLiteral(" WHERE (CODIGO IS NULL) OR ((CODIGO NOT IN (SELECT CAD_DESTINAT.CODIGO FROM "
                                                       "CAD_DESTINAT WHERE (CAD_DESTINAT.TELEX = :pTelex) AND (CAD_DESTINAT.CODIGO IS NOT "
                                                       "NULL))) AND (CODIGO NOT IN (SELECT CAD_DEST_ADOTADO.CODIGO FROM CAD_DEST_ADOTADO "
                                                       "WHERE CAD_DEST_ADOTADO.TABELA = :pTabela)))"),
                                  params);
                const int c = tabela.indice("CODIGO");
                QSet<QString> feitos;
                for (const QVariantList& linha : linhas) {
                    const QString codigo = c >= 0 ? linha.value(c).toString() : QString();
                    if (codigo.isEmpty() || feitos.contains(codigo)) {
                        continue;
                    }
                    feitos.insert(codigo);
                    const qint64 n = m_conexao.execute(QStringLiteral("DELETE FROM ") + tabela.nome + QStringLiteral(" WHERE (CODIGO = :pCodigo)"),
                                                       {{QStringLiteral("pCodigo"), codigo}});
                    const db::Params marca{{QStringLiteral("pTabela"), tabela.nome}, {QStringLiteral("pCodigo"), codigo}};
                    QString origem;
                    {
                        auto rs = m_conexao.select(QStringLiteral("SELECT CODIGO_LOCAL FROM CAD_DEST_ADOTADO WHERE (TABELA = :pTabela) "
                                                                  "AND (CODIGO = :pCodigo)"),
                                                   marca);
                        if (rs->next()) {
                            origem = rs->value(0).toString();
                        }
                    }
                    // The head office's rows for the code take the place of those it received.
                    m_conexao.execute(QStringLiteral("DELETE FROM CAD_DEST_ADOTADO WHERE (TABELA = :pTabela) AND (CODIGO = :pCodigo)"), marca);
                    const auto movidos = m_movidos.constFind(tabela.nome + QLatin1Char('|') + codigo);
                    if (movidos != m_movidos.constEnd() && n > 0) {
                        m_linhasLog << QStringLiteral("  %1: o arquivo substitui %2 registro(s) que %3 recebeu de %4")
                                           .arg(tabela.nome).arg(movidos->second).arg(codigo, movidos->first);
                    } else if (!origem.isEmpty() && n > 0) {
                        m_linhasLog << QStringLiteral("  %1: o arquivo substitui %2 registro(s) que %3 recebeu de %4")
                                           .arg(tabela.nome).arg(n).arg(codigo, origem);
                    }
                }
            } else if (tabela.nome == QLatin1String("VEN_PEDIDOC")) {
                substituiPedidos(tabela, linhas);
            } else if (tabela.nome == QLatin1String("VEN_PEDIDOG") || tabela.nome == QLatin1String("VEN_PEDIDOV")) {
                substituiDetalhesPedidos(tabela, linhas);
            } else {
                m_conexao.execute(QStringLiteral("DELETE FROM ") + tabela.nome);
            }
            insere(tabela, linhas, eventos);
            m_registros += int(linhas.size());
        }
    }
    // The lines reach the log only once the whole import is committed.
    m_linhasLog << (pula ? QStringLiteral("Mantida   - ") + tabela.nome.leftJustified(13, QLatin1Char(' ')) + QStringLiteral(" Qtd.: ")
                               + QStringLiteral("%1").arg(linhas.size(), 5, 10, QLatin1Char('0'))
                               + QStringLiteral(" (mesmo número de registros)")
                         : QStringLiteral("Importado - ") + tabela.nome.leftJustified(13, QLatin1Char(' ')) + QStringLiteral(" Qtd.: ")
                               + QStringLiteral("%1").arg(linhas.size(), 5, 10, QLatin1Char('0')) + QStringLiteral(" Tempo: ")
                               + tempo(inicio.secsTo(os::Clock::now())));
}

std::vector<QVariantList> TImportador::leArquivo(const Tabela& tabela, const QString& arquivo, const Eventos& eventos)
{
    const QString nomeArquivo = QFileInfo(arquivo).fileName();
    QList<QPair<int, QString>> numeradas;
    try {
        numeradas = LeLinhasNumeradas(arquivo);
    } catch (const ErroImportacao& e) {
        throw ErroImportacao(tabela.nome, e.message());
    }
    std::vector<QVariantList> resultado;
    resultado.reserve(size_t(numeradas.size()));
    m_nomeArquivo = nomeArquivo;
    m_numeros.clear();
    const int n = int(tabela.colunas.size());
    const int total = int(numeradas.size());
    std::vector<int> chave;
    for (const QString& nome : chaveDaTabela(tabela.nome)) {
        const int c = tabela.indice(nome.toLatin1().constData());
        if (c >= 0) {
            chave.push_back(c);
        }
    }
    std::vector<int> obrigatorias;
    for (const QString& nome : colunasObrigatorias(tabela.nome)) {
        const int c = tabela.indice(nome.toLatin1().constData());
        if (c >= 0) {
            obrigatorias.push_back(c);
        }
    }
    QHash<QString, int> chavesVistas;
    for (int l = 0; l < total; ++l) {
        const int numero = numeradas[l].first;
        const QStringList campos = numeradas[l].second.split(QLatin1Char(';'));
        if (campos.size() > n) {
            throw ErroImportacao(tabela.nome, QStringLiteral("%1, linha %2: %3 campos, mais que as %4 colunas da tabela %5")
                                                  .arg(nomeArquivo).arg(numero).arg(campos.size()).arg(n).arg(tabela.nome));
        }
        // A short line is a line cut off (a file truncated in transit): every column has its field.
        if (campos.size() < n) {
            throw ErroImportacao(tabela.nome, QStringLiteral("%1, linha %2, coluna %3: linha incompleta, %4 campos para as %5 colunas da tabela %6")
                                                  .arg(nomeArquivo).arg(numero).arg(tabela.colunas[campos.size()].name)
                                                  .arg(campos.size()).arg(n).arg(tabela.nome));
        }
        QVariantList valores;
        valores.reserve(n);
        for (int c = 0; c < n; ++c) {
            QVariant v;
            QString motivo;
            if (campos[c].contains(QChar(0))) {
                throw ErroImportacao(tabela.nome, QStringLiteral("%1, linha %2, coluna %3: caractere nulo no valor")
                                                      .arg(nomeArquivo).arg(numero).arg(tabela.colunas[c].name));
            }
            if (!LeValorCampo(tabela.colunas[c], campos[c], v, motivo)) {
                throw ErroImportacao(tabela.nome, QStringLiteral("%1, linha %2, coluna %3: %4")
                                                      .arg(nomeArquivo).arg(numero).arg(tabela.colunas[c].name, motivo));
            }
            valores.append(v);
        }
        // A row is named by its key: one without it (a line of separators only, a blank code)
        // would be stored as a row nothing can find or replace.
        for (int c : obrigatorias) {
            if (valores[c].isNull() || valores[c].toString().trimmed().isEmpty()) {
                throw ErroImportacao(tabela.nome, QStringLiteral("%1, linha %2, coluna %3: linha sem a chave do registro (%3 vazio)")
                                                      .arg(nomeArquivo).arg(numero).arg(tabela.colunas[c].name));
            }
        }
        if (std::all_of(valores.cbegin(), valores.cend(), [](const QVariant& v) { return v.isNull(); })) {
            throw ErroImportacao(tabela.nome, QStringLiteral("%1, linha %2: linha sem nenhum valor, só separadores")
                                                  .arg(nomeArquivo).arg(numero));
        }
        if (!chave.empty()) {
            QStringList partes;
            QStringList descricao;
            for (int c : chave) {
                partes << (valores[c].isNull() ? QStringLiteral("\x01") : valores[c].toString());
                descricao << tabela.colunas[c].name + QStringLiteral(" = \"") + valores[c].toString() + QLatin1Char('"');
            }
            const QString k = partes.join(QChar(0x1F));
            const auto vista = chavesVistas.constFind(k);
            if (vista != chavesVistas.constEnd()) {
                throw ErroImportacao(tabela.nome, QStringLiteral("%1, linha %2, coluna %3: chave repetida (%4), já na linha %5")
                                                      .arg(nomeArquivo, QString::number(numero), tabela.colunas[chave.front()].name,
                                                           descricao.join(QStringLiteral(", ")), QString::number(vista.value())));
            }
            chavesVistas.insert(k, numero);
        }
        resultado.push_back(std::move(valores));
        m_numeros.push_back(numero);
        if ((l & 1023) == 0) {
            if (eventos.progresso) {
                eventos.progresso(l, total);
            }
            checaAbortar(eventos);
        }
    }
    return resultado;
}

void TImportador::insere(const Tabela& tabela, const std::vector<QVariantList>& linhas, const Eventos& eventos)
{
    const int n = int(tabela.colunas.size());
    QStringList nomes;
    QStringList marcas;
    QStringList chaves;
    for (int c = 0; c < n; ++c) {
        nomes << tabela.colunas[c].name;
        chaves << QStringLiteral("p%1").arg(c + 1);
        marcas << QLatin1Char(':') + chaves.last();
    }
    const QString sql = QStringLiteral("INSERT INTO ") + tabela.nome + QStringLiteral(" (") + nomes.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
    const int total = int(linhas.size());
    db::Params params;
    for (int l = 0; l < total; ++l) {
        const QVariantList& valores = linhas[size_t(l)];
        for (int c = 0; c < n; ++c) {
            params.insert(chaves[c], valores[c]);
        }
        try {
            m_conexao.execute(sql, params);
        } catch (const db::DbError& e) {
            throw ErroImportacao(tabela.nome, QStringLiteral("%1, linha %2: %3")
                                                  .arg(m_nomeArquivo)
                                                  .arg(size_t(l) < m_numeros.size() ? m_numeros[size_t(l)] : l + 1)
                                                  .arg(mensagemDe(e)));
        }
        if ((l & 1023) == 0) {
            if (eventos.progresso) {
                eventos.progresso(l, total);
            }
            checaAbortar(eventos);
        }
    }
    if (eventos.progresso) {
        eventos.progresso(total, total);
    }
}

void TImportador::mesclaClientes(const Tabela& tabela, std::vector<QVariantList>& linhas, TLog* log, const Eventos& eventos)
{
    Q_UNUSED(log);
    const int cCodigo = tabela.indice("CODIGO");
    const int cCgc = tabela.indice("CGC");
    const int cTelex = tabela.indice("TELEX");
    if (cCodigo < 0 || cCgc < 0 || cTelex < 0) {
        throw ErroImportacao(tabela.nome, QStringLiteral("A tabela CAD_DESTINAT não tem as colunas CODIGO, CGC e TELEX."));
    }
    // Only the customers registered here (TELEX "N") stay; the head office's come from the file.
    const db::Params marcaLocal{{QStringLiteral("pTelex"), QStringLiteral("N")}};
    m_conexao.execute(QStringLiteral("DELETE FROM CAD_DESTINAT WHERE (TELEX <> :pTelex) OR (TELEX IS NULL)"), marcaLocal);

    struct Local
    {
        qlonglong id;
        QString codigo;
        QString cgc;
        bool casado = false;
    };
    std::vector<Local> locais;
    {
        auto rs = m_conexao.select(QStringLiteral("SELECT ID, CODIGO, CGC FROM CAD_DESTINAT ORDER BY ID"));
        while (rs->next()) {
            locais.push_back({rs->value(0).toLongLong(), rs->value(1).toString(), digitos(rs->value(2).toString().left(18))});
        }
    }
    // Matches by CGC: the local customer at index i is the file's customer of code casamentos[i].
    QHash<size_t, QString> casamentos;
    QSet<QString> codigosArquivo;
    for (QVariantList& linha : linhas) {
        linha[cTelex] = QVariant();
        const QString codigo = linha[cCodigo].toString();
        codigosArquivo.insert(codigo);
        const QString cgc = linha[cCgc].toString();
        const QString inicio = digitos(cgc.left(6));
        if (inicio.isEmpty() || inicio == QLatin1String("000000")) {
            continue;
        }
        const QString todos = digitos(cgc);
        for (size_t i = 0; i < locais.size(); ++i) {
            if (!locais[i].casado && !locais[i].cgc.isEmpty() && locais[i].cgc == todos) {
                locais[i].casado = true;
                casamentos.insert(i, codigo);
                break;
            }
        }
    }

    insere(tabela, linhas, eventos);

    // Now that the file's customers are in, the rows that belong to no customer are those of the
    // head office's customers the file no longer brings: they go. The rows of every customer the
    // file brings back, and of every customer registered here, stay.
    const QString semCliente = QStringLiteral(" NOT IN (SELECT CAD_DESTINAT.CODIGO FROM CAD_DESTINAT WHERE CAD_DESTINAT.CODIGO IS NOT NULL))");
    auto orfaos = [this](const QString& tabela, const QString& sql) {
        const qint64 n = m_conexao.execute(sql);
        if (n > 0) {
            m_linhasLog << tabela + QStringLiteral(": %1 registro(s) de clientes que a matriz não enviou removido(s)").arg(n);
        }
    };
    for (const QString& t : companheiras()) {
        orfaos(t, QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE (CODIGO") + semCliente);
    }
    orfaos(QStringLiteral("CHE_CHEQUEC"), QStringLiteral("DELETE FROM CHE_CHEQUEC WHERE (CODIGO") + semCliente);
    // A cheque belongs to its customer (CODIGO_CLIENTE) as well as to its header: it goes only
    // when neither is left (a cheque sent without its header keeps a customer that comes back;
    // one without header and without customer goes).
    orfaos(QStringLiteral("CHE_CHEQUEI"),
           QStringLiteral("DELETE FROM CHE_CHEQUEI WHERE (NUMERO_DO_LANCAMENTO NOT IN (SELECT CHE_CHEQUEC.NUMERO_DO_LANCAMENTO FROM "
                          "CHE_CHEQUEC WHERE CHE_CHEQUEC.NUMERO_DO_LANCAMENTO IS NOT NULL)) AND ((CODIGO_CLIENTE IS NULL) OR (CODIGO_CLIENTE")
               + semCliente + QLatin1Char(')'));
    orfaos(QStringLiteral("REC_DUPLIC"), QStringLiteral("DELETE FROM REC_DUPLIC WHERE (CODIGO_DO_DESTINATARIO") + semCliente);

    // Every move is decided before any row changes: a local customer whose code a different
    // customer of the file brings takes a fresh code (asked now, while every local still holds its
    // code, so it is free in the table and the file), and a local customer the head office sends
    // back (same CGC) goes to the file's code.
    std::vector<Mudanca> mudancas;
    for (size_t i = 0; i < locais.size(); ++i) {
        const Local& l = locais[i];
        if (l.casado || !codigosArquivo.contains(l.codigo)) {
            continue;
        }
        const QString novo = m_proximoCodigo ? m_proximoCodigo() : QString();
        if (novo.isEmpty()) {
            throw ErroImportacao(tabela.nome, QStringLiteral("Fim dos códigos disponíveis! O cliente %1 não pôde receber um novo código.")
                                                  .arg(l.codigo));
        }
        m_conexao.execute(QStringLiteral("UPDATE CAD_DESTINAT SET CODIGO = :pCodigo WHERE (ID = :pId)"),
                          {{QStringLiteral("pCodigo"), novo}, {QStringLiteral("pId"), l.id}});
        mudancas.push_back({l.codigo, novo, QStringLiteral("Cliente ") + l.codigo + QStringLiteral(" recebeu o novo código ") + novo});
    }
    for (size_t i = 0; i < locais.size(); ++i) {
        const Local& l = locais[i];
        if (!l.casado) {
            continue;
        }
        const QString codigo = casamentos.value(i);
        m_adotados.insert(codigo, l.codigo);
        if (l.codigo != codigo) {
            mudancas.push_back({l.codigo, codigo, QStringLiteral("Cliente ") + l.codigo + QStringLiteral(" passou para o código ") + codigo});
        } else {
            m_linhasLog << QStringLiteral("Cliente ") + l.codigo + QStringLiteral(" veio da matriz com o mesmo código");
        }
    }
    moveClientes(mudancas);
    // The local rows of the customers the head office sent back go; their rows are under the
    // file's code now.
    for (size_t i = 0; i < locais.size(); ++i) {
        if (locais[i].casado) {
            m_conexao.execute(QStringLiteral("DELETE FROM CAD_DESTINAT WHERE (ID = :pId)"), {{QStringLiteral("pId"), locais[i].id}});
        }
    }
    // What each code the head office took over now holds in the companion tables came from the
    // local customer: it is kept by every later import (this one's companion files, a second
    // import of the same folder, the next package) until the head office sends the code's own
    // rows of that table. Records of customers the head office no longer sends go.
    m_conexao.execute(QStringLiteral("DELETE FROM CAD_DEST_ADOTADO WHERE (CODIGO NOT IN (SELECT CAD_DESTINAT.CODIGO FROM CAD_DESTINAT "
                                     "WHERE CAD_DESTINAT.CODIGO IS NOT NULL))"));
    for (auto a = m_adotados.cbegin(); a != m_adotados.cend(); ++a) {
        for (const QString& t : companheiras()) {
            auto rs = m_conexao.select(QStringLiteral("SELECT COUNT(*) FROM ") + t + QStringLiteral(" WHERE (CODIGO = :pCodigo)"),
                                       {{QStringLiteral("pCodigo"), a.key()}});
            if (!rs->next() || rs->value(0).toLongLong() == 0) {
                continue;
            }
            m_conexao.execute(QStringLiteral("UPDATE OR INSERT INTO CAD_DEST_ADOTADO (TABELA, CODIGO, CODIGO_LOCAL) "
                                             "VALUES (:pTabela, :pCodigo, :pLocal) MATCHING (TABELA, CODIGO)"),
                              {{QStringLiteral("pTabela"), t}, {QStringLiteral("pCodigo"), a.key()}, {QStringLiteral("pLocal"), a.value()}});
        }
    }
}

namespace {

// The tables that hold an order's rows besides its header.
const char* const DetalhesDoPedido[] = {"VEN_PEDIDOG", "VEN_PEDIDOV", "VEN_PEDIDOD", "VEN_PEDLOTE"};

} // namespace

// Removes every row of the orders numbered `numeros` from `tabela` (by NUMERO_DO_PEDIDO), a few
// hundred numbers a statement. Answers the rows removed.
qint64 TImportador::apagaPorPedido(const QString& tabela, const QStringList& numeros)
{
    qint64 n = 0;
    for (qsizetype i = 0; i < numeros.size(); i += 200) {
        QStringList marcas;
        db::Params params;
        for (qsizetype k = i; k < std::min<qsizetype>(i + 200, numeros.size()); ++k) {
            marcas << QStringLiteral(":pN%1").arg(k);
            params.insert(QStringLiteral("pN%1").arg(k), numeros[k]);
        }
        n += m_conexao.execute(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE (NUMERO_DO_PEDIDO IN (")
                                   + marcas.join(QStringLiteral(", ")) + QStringLiteral("))"),
                               params);
    }
    return n;
}

// The order headers of the package against the local orders. An order the file brings replaces
// the local one of that number whole: its lines, instalments, lot notes and monthly lots go with
// the old header, and so do rows any earlier order of that number left behind. A local order the
// file does not bring stays when it is still the logged representative's to send (see
// SituacaoEnvio.h: the head office may never have had it); any other goes, with its rows. An
// order under entry or alteration (its mark in VEN_PEDIDO_EDICAO) that the package would replace
// or remove refuses the package. Each replaced and removed order is logged by number.
void TImportador::substituiPedidos(const Tabela& tabela, const std::vector<QVariantList>& linhas)
{
    const int cNumero = tabela.indice("NUMERO_DO_PEDIDO");
    if (cNumero < 0) {
        throw ErroImportacao(tabela.nome, QStringLiteral("A tabela VEN_PEDIDOC não tem a coluna NUMERO_DO_PEDIDO."));
    }
    QStringList doArquivo;
    for (const QVariantList& linha : linhas) {
        doArquivo << linha.value(cNumero).toString();
    }
    m_pedidosDoArquivo = QSet<QString>(doArquivo.cbegin(), doArquivo.cend());

    QStringList substituidos;
    QStringList removidos;
    QStringList mantidos;
    bool semNumero = false;
    {
        auto rs = m_conexao.select(QStringLiteral("SELECT NUMERO_DO_PEDIDO, SITUACAO_DO_PEDIDO, CODIGO_DO_REPRESENTANTE FROM VEN_PEDIDOC "
                                                  "ORDER BY NUMERO_DO_PEDIDO"));
        while (rs->next()) {
            if (rs->value(0).isNull()) {
                semNumero = true;
                continue;
            }
            const QString numero = rs->value(0).toString();
            const bool traz = m_pedidosDoArquivo.contains(numero);
            if (!traz && PedidoDoRepresentanteAEnviar(rs->value(1).toString(), rs->value(2).toString(), m_representante)) {
                mantidos << numero;
                continue;
            }
            (traz ? substituidos : removidos) << numero;
        }
    }
    // The orders the package replaces or removes, and those it brings that are not stored here (a
    // new order being typed has no stored header yet).
    for (const QString& numero : std::as_const(removidos)) {
        recusaPedidoEmEdicao(tabela.nome, numero, QStringLiteral("o removeria"));
    }
    QStringList trazidos(m_pedidosDoArquivo.cbegin(), m_pedidosDoArquivo.cend());
    trazidos.sort();
    for (const QString& numero : std::as_const(trazidos)) {
        recusaPedidoEmEdicao(tabela.nome, numero, QStringLiteral("traz outro pedido com esse número"));
    }
    if (semNumero) {
        const qint64 n = m_conexao.execute(QStringLiteral("DELETE FROM VEN_PEDIDOC WHERE (NUMERO_DO_PEDIDO IS NULL)"));
        m_linhasLog << QStringLiteral("VEN_PEDIDOC: %1 pedido(s) sem número removido(s)").arg(n);
    }
    // Every number the file brings starts clean: what a removed local order of that number left
    // behind must not become part of the head office's order.
    QStringList apagar = removidos;
    for (const QString& numero : std::as_const(m_pedidosDoArquivo)) {
        apagar << numero;
    }
    apagar.removeDuplicates();
    for (const char* detalhe : DetalhesDoPedido) {
        apagaPorPedido(QString::fromLatin1(detalhe), apagar);
    }
    apagaPorPedido(QStringLiteral("VEN_PEDIDOC"), apagar);
    for (const QString& numero : std::as_const(substituidos)) {
        m_linhasLog << QStringLiteral("Pedido ") + numero + QStringLiteral(" substituído pelo pedido da matriz");
    }
    for (const QString& numero : std::as_const(removidos)) {
        m_linhasLog << QStringLiteral("Pedido ") + numero + QStringLiteral(" removido: a matriz não o enviou");
    }
    for (const QString& numero : std::as_const(mantidos)) {
        m_linhasLog << QStringLiteral("Pedido ") + numero + QStringLiteral(" mantido: pedido do representante ainda não confirmado pela matriz");
    }
}

// Whether an order is being entered or altered, here or on another station, or was left so by a
// program that died (PodeLerPedido, inside the import's transaction: its header stays locked until
// the import ends, so no alteration can begin on it meanwhile).
bool TImportador::pedidoEmEdicao(const QString& numero)
{
    return PodeLerPedido(m_conexao, numero) == LeituraPedido::EmEdicao;
}

// A package never touches an order being entered or altered: it is refused, naming the order and
// what the package would do to it. Every path that replaces or removes an order's rows asks this.
void TImportador::recusaPedidoEmEdicao(const QString& tabela, const QString& numero, const QString& oQueFaria)
{
    if (pedidoEmEdicao(numero)) {
        throw ErroImportacao(tabela, QStringLiteral("O pedido %1 está sendo digitado ou alterado (ou foi deixado assim por um programa "
                                                    "interrompido), e o pacote %2. Termine ou desfaça a alteração do pedido e importe "
                                                    "o pacote de novo.")
                                         .arg(numero, oQueFaria));
    }
}

// The lines (VEN_PEDIDOG) or instalments (VEN_PEDIDOV) of the package: they replace those of the
// orders the file names; the rows of every other order stay with it, and rows of no order go. A
// row for an order still the representative's to send (and not brought by the package's
// VEN_PEDIDOC) refuses the package: it would change an order the head office does not have.
void TImportador::substituiDetalhesPedidos(const Tabela& tabela, const std::vector<QVariantList>& linhas)
{
    const int cNumero = tabela.indice("NUMERO_DO_PEDIDO");
    if (cNumero < 0) {
        throw ErroImportacao(tabela.nome, QStringLiteral("A tabela %1 não tem a coluna NUMERO_DO_PEDIDO.").arg(tabela.nome));
    }
    QSet<QString> doRepresentante;
    {
        auto rs = m_conexao.select(QStringLiteral("SELECT NUMERO_DO_PEDIDO, SITUACAO_DO_PEDIDO, CODIGO_DO_REPRESENTANTE FROM VEN_PEDIDOC "
                                                  "WHERE (NUMERO_DO_PEDIDO IS NOT NULL)"));
        while (rs->next()) {
            const QString numero = rs->value(0).toString();
            if (!m_pedidosDoArquivo.contains(numero)
                && PedidoDoRepresentanteAEnviar(rs->value(1).toString(), rs->value(2).toString(), m_representante)) {
                doRepresentante.insert(numero);
            }
        }
    }
    QStringList numeros;
    for (size_t l = 0; l < linhas.size(); ++l) {
        const QString numero = linhas[l].value(cNumero).toString();
        if (doRepresentante.contains(numero)) {
            throw ErroImportacao(tabela.nome, QStringLiteral("%1, linha %2, coluna NUMERO_DO_PEDIDO: o pedido %3 é do representante e ainda "
                                                             "não foi confirmado pela matriz; o pacote não pode mudá-lo sem trazer o pedido "
                                                             "(VEN_PEDIDOC)")
                                                  .arg(m_nomeArquivo)
                                                  .arg(l < m_numeros.size() ? m_numeros[l] : int(l) + 1)
                                                  .arg(numero));
        }
        numeros << numero;
    }
    numeros.removeDuplicates();
    const QString muda = tabela.nome == QLatin1String("VEN_PEDIDOV") ? QStringLiteral("mudaria as suas parcelas (VEN_PEDIDOV)")
                                                                     : QStringLiteral("mudaria os seus itens (%1)").arg(tabela.nome);
    for (const QString& numero : std::as_const(numeros)) {
        recusaPedidoEmEdicao(tabela.nome, numero, muda);
    }
    apagaPorPedido(tabela.nome, numeros);
    // Rows of no stored order go, but for an order being typed: its header is stored only when
    // it is finished.
    QStringList semPedido;
    {
        auto rs = m_conexao.select(QStringLiteral("SELECT DISTINCT NUMERO_DO_PEDIDO FROM ") + tabela.nome
                                   + QStringLiteral(" WHERE (NUMERO_DO_PEDIDO IS NOT NULL) AND (NUMERO_DO_PEDIDO NOT IN "
                                                    "(SELECT VEN_PEDIDOC.NUMERO_DO_PEDIDO FROM VEN_PEDIDOC "
                                                    "WHERE VEN_PEDIDOC.NUMERO_DO_PEDIDO IS NOT NULL))"));
        while (rs->next()) {
            semPedido << rs->value(0).toString();
        }
    }
    QStringList orfaosApagar;
    for (const QString& numero : std::as_const(semPedido)) {
        if (!pedidoEmEdicao(numero)) {
            orfaosApagar << numero;
        }
    }
    const qint64 orfaos = apagaPorPedido(tabela.nome, orfaosApagar)
        + m_conexao.execute(QStringLiteral("DELETE FROM ") + tabela.nome + QStringLiteral(" WHERE (NUMERO_DO_PEDIDO IS NULL)"));
    if (orfaos > 0) {
        m_linhasLog << tabela.nome + QStringLiteral(": %1 registro(s) sem pedido removido(s)").arg(orfaos);
    }
}

void TImportador::moveClientes(const std::vector<Mudanca>& mudancas)
{
    if (mudancas.empty()) {
        return;
    }
    // The orders follow their customer: none of them may be under entry or alteration.
    for (const Mudanca& m : mudancas) {
        QStringList numeros;
        {
            auto rs = m_conexao.select(QStringLiteral("SELECT NUMERO_DO_PEDIDO FROM VEN_PEDIDOC WHERE (CODIGO = :pCodigo) AND "
                                                      "(NUMERO_DO_PEDIDO IS NOT NULL) ORDER BY NUMERO_DO_PEDIDO"),
                                       {{QStringLiteral("pCodigo"), m.de}});
            while (rs->next()) {
                numeros << rs->value(0).toString();
            }
        }
        for (const QString& numero : std::as_const(numeros)) {
            recusaPedidoEmEdicao(QStringLiteral("CAD_DESTINAT"), numero,
                                 QStringLiteral("o passaria do cliente %1 para o código %2").arg(m.de, m.para));
        }
    }
    enum class Tipo
    {
        Varias,       // a customer's documents: each row its own number, all follow the customer
        Autorizados,  // several rows a code, numbered by SEQUENCIA
        Uma,          // one row a code
    };
    const struct
    {
        const char* tabela;
        const char* coluna;
        Tipo tipo;
    } referencias[] = {
        {"VEN_PEDIDOC", "CODIGO", Tipo::Varias},
        {"CHE_CHEQUEC", "CODIGO", Tipo::Varias},
        {"CHE_CHEQUEI", "CODIGO_CLIENTE", Tipo::Varias},
        {"REC_DUPLIC", "CODIGO_DO_DESTINATARIO", Tipo::Varias},
        {"CAD_DESTAUT", "CODIGO", Tipo::Autorizados},
        {"CAD_DESTINFO", "CODIGO", Tipo::Uma},
        {"CAD_DESTMSG", "CODIGO", Tipo::Uma},
        {"CAD_DESTOBS", "CODIGO", Tipo::Uma},
        {"CAD_END_COB", "CODIGO", Tipo::Uma},
        {"CAD_FICHACLI", "CODIGO", Tipo::Uma},
    };
    QSet<QString> origens;
    QStringList codigos;
    for (const Mudanca& m : mudancas) {
        origens.insert(m.de);
        codigos << m.de << m.para;
    }
    codigos.removeDuplicates();

    struct Linha
    {
        qlonglong id;
        qlonglong sequencia;
    };
    struct Plano
    {
        QString tabela;
        QString coluna;
        Tipo tipo;
        QHash<QString, std::vector<Linha>> porCodigo;   // the rows as they were before any move
    };
    // First every row of every code concerned, by its ID: the moves below name rows, not codes, so
    // a code handed from one local customer to the next (Z999 to Z998 while Z998 goes to Z997, or
    // two codes swapped) never mixes the rows of the two.
    std::vector<Plano> planos;
    for (const auto& r : referencias) {
        Plano p{QString::fromLatin1(r.tabela), QString::fromLatin1(r.coluna), r.tipo, {}};
        const QString sequencia = r.tipo == Tipo::Autorizados ? QStringLiteral("COALESCE(SEQUENCIA, 0)") : QStringLiteral("0");
        for (qsizetype i = 0; i < codigos.size(); i += 200) {
            QStringList marcas;
            db::Params params;
            for (qsizetype k = i; k < std::min<qsizetype>(i + 200, codigos.size()); ++k) {
                marcas << QStringLiteral(":pC%1").arg(k);
                params.insert(QStringLiteral("pC%1").arg(k), codigos[k]);
            }
            auto rs = m_conexao.select(QStringLiteral("SELECT ID, ") + p.coluna + QStringLiteral(", ") + sequencia + QStringLiteral(" FROM ")
                                           + p.tabela + QStringLiteral(" WHERE (") + p.coluna + QStringLiteral(" IN (")
                                           + marcas.join(QStringLiteral(", ")) + QStringLiteral(")) ORDER BY 3, ID"),
                                       params);
            while (rs->next()) {
                p.porCodigo[rs->value(1).toString()].push_back({rs->value(0).toLongLong(), rs->value(2).toLongLong()});
            }
        }
        planos.push_back(std::move(p));
    }

    const QString atualiza = QStringLiteral("UPDATE %1 SET %2 = :pPara WHERE (ID = :pId)");
    for (const Mudanca& m : mudancas) {
        m_linhasLog << m.titulo;
        for (const Plano& p : planos) {
            const std::vector<Linha> deles = p.porCodigo.value(m.de);
            if (deles.empty()) {
                continue;
            }
            // The rows the code keeps: its own, unless they leave for another code in this merge.
            const std::vector<Linha> ficam = origens.contains(m.para) ? std::vector<Linha>() : p.porCodigo.value(m.para);
            const qint64 n = qint64(deles.size());
            if (p.tipo == Tipo::Uma && !ficam.empty()) {
                // One row a code: the code's own row holds; the local customer's is dropped.
                for (const Linha& l : deles) {
                    m_conexao.execute(QStringLiteral("DELETE FROM ") + p.tabela + QStringLiteral(" WHERE (ID = :pId)"),
                                      {{QStringLiteral("pId"), l.id}});
                }
                m_linhasLog << QStringLiteral("  %1: %2 registro(s) de %3 descartado(s), %4 mantém o seu").arg(p.tabela).arg(n).arg(m.de, m.para);
                continue;
            }
            qlonglong proxima = 0;
            if (p.tipo == Tipo::Autorizados) {
                for (const Linha& l : ficam) {
                    proxima = std::max(proxima, l.sequencia);
                }
            }
            for (const Linha& l : deles) {
                if (p.tipo == Tipo::Autorizados && !ficam.empty()) {
                    // Beside the code's own authorised persons, numbered after them.
                    m_conexao.execute(QStringLiteral("UPDATE CAD_DESTAUT SET CODIGO = :pPara, SEQUENCIA = :pSeq WHERE (ID = :pId)"),
                                      {{QStringLiteral("pPara"), m.para}, {QStringLiteral("pSeq"), ++proxima}, {QStringLiteral("pId"), l.id}});
                } else {
                    m_conexao.execute(atualiza.arg(p.tabela, p.coluna), {{QStringLiteral("pPara"), m.para}, {QStringLiteral("pId"), l.id}});
                }
            }
            if (p.tipo != Tipo::Varias) {
                m_movidos.insert(p.tabela + QLatin1Char('|') + m.para, {m.de, n});
            }
            m_linhasLog << QStringLiteral("  %1: %2 registro(s) passaram de %3 para %4").arg(p.tabela).arg(n).arg(m.de, m.para)
                    + (p.tipo == Tipo::Autorizados && !ficam.empty()
                           ? QStringLiteral(" (ao lado dos %1 que %2 já tinha)").arg(qint64(ficam.size())).arg(m.para)
                           : QString());
        }
    }
}

} // namespace quintor
