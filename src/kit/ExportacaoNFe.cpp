/*
 * Performs NF-e exports through one ExportacaoNFe, used in the order VerificaModelos, CriaCopias,
 * Grava once per table, then Entrega; RemoveCopias or the destructor clears the working copies.
 * m_tabelas and m_copias are matched by index, so Grava, Entrega and Campos assume CriaCopias
 * added a copy for every table. Free functions read template field lists from a bundled resource,
 * create missing templates, check name parts and choose the delivery folder. Failures become
 * ErroExportacaoNFe carrying the message for the user, with the Paradox library's text appended
 * where one exists.
 */
#include "kit/ExportacaoNFe.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/os/Clock.h"
#include "platform/os/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in a file-level function that
// LayoutModeloNFe calls before opening the resource.
static void iniciaRecursosNFe()
{
    Q_INIT_RESOURCE(ModelosNFe);
}

namespace kit {

namespace {

// The line break placed inside the error and warning messages.
const QString CR = u"\r\n"_s;
// Six tries means up to five waits of 1000 ms, about five seconds, before giving up.
constexpr int kTentativas = 6;

// Blanks and underscores are dropped and case folded, so "Numero da OF" and "NUMERO_DA_OF" both
// become "NUMERODAOF".
QString normaliza(QString nome)
{
    return nome.remove(u' ').remove(u'_').toUpper();
}

// Copies (overwriting); success when the target exists afterwards. Six tries, 1000 ms apart.
bool copiaComRetentativa(const QString& de, const QString& para)
{
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        if (tentativa > 0) {
            os::Clock::wait(1000);
        }
        // QFile::copy does not overwrite an existing file, so any earlier target or leftover from
        // a failed try is removed first.
        QFile::remove(para);
        if (QFile::copy(de, para) && QFile::exists(para)) {
            return true;
        }
    }
    return false;
}

bool removeComRetentativa(const QString& caminho)
{
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        if (tentativa > 0) {
            os::Clock::wait(1000);
        }
        // Success is judged by the file being gone, not by the return of remove, so a path that
        // never existed succeeds on the first try.
        QFile::remove(caminho);
        if (!QFileInfo::exists(caminho)) {
            return true;
        }
    }
    return false;
}

} // namespace

// One working copy: its .DB and .MB paths, the template's fields, and the writer that stays open
// from CriaCopias until Entrega or RemoveCopias closes it.
struct ExportacaoNFe::Copia_
{
    QString db;
    QString mb;
    QList<paradox::FieldDef> campos;
    std::unique_ptr<paradox::TableWriter> escrita;
};

ErroExportacaoNFe::ErroExportacaoNFe(const QString& texto)
    : std::runtime_error(texto.toStdString()), m_texto(texto)
{
}

QList<paradox::FieldDef> LayoutModeloNFe(const QString& modelo)
{
    iniciaRecursosNFe();
    QFile arquivo(u":/kit/nfe/modelos_nfe.txt"_s);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw paradox::ParadoxError(u"Recurso modelos_nfe.txt não encontrado."_s);
    }
    QList<paradox::FieldDef> campos;
    // Each resource line is "model|?|code|code". Lines starting with "#" and blank lines are
    // skipped, and the second part is not used.
    for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split(u'\n')) {
        if (linha.startsWith(u'#') || linha.trimmed().isEmpty()) {
            continue;
        }
        const QStringList partes = linha.split(u'|');
        // Lines of another shape or for another model are skipped without error; the model name
        // matches in any case.
        if (partes.size() == 4 && partes.at(0).compare(modelo, Qt::CaseInsensitive) == 0) {
            campos << paradox::fieldFromCode(partes.at(2), partes.at(3));
        }
    }
    // An unknown model is detected only as an empty result after the whole resource has been read.
    if (campos.isEmpty()) {
        throw paradox::ParadoxError(u"Modelo de NF-e desconhecido: %1"_s.arg(modelo));
    }
    return campos;
}

void CriaModelosNFe(const QString& pasta, const QStringList& modelos)
{
    for (const QString& modelo : modelos) {
        const QString db = pasta + u"/"_s + modelo + u".DB"_s;
        // An existing .DB is left as it is and is not checked against the layout.
        if (QFileInfo::exists(db)) {
            continue;
        }
        paradox::TableWriter tabela;
        tabela.create(db, LayoutModeloNFe(modelo));
        tabela.close();
    }
}

bool NomeSimplesNFe(const QString& texto)
{
    // Compiled once. "+" means an empty text fails, as do blanks, accents and punctuation.
    static const QRegularExpression simples(u"^[A-Za-z0-9]+$"_s);
    return simples.match(texto).hasMatch();
}

void ConfereNomesNFe(const QString& empresa, const QString& nota)
{
    if (!NomeSimplesNFe(empresa) || !NomeSimplesNFe(nota)) {
        throw ErroExportacaoNFe(u"Nº NF \"%1\" da empresa \"%2\" não serve para nome de arquivo !"_s.arg(nota, empresa));
    }
}

QString PastaEntregaNFe(const QString& diretorio)
{
    // Only the empty string falls back to the program folder; any other text must name an existing
    // directory.
    if (diretorio.isEmpty()) {
        return os::programFolder();
    }
    if (!QFileInfo(diretorio).isDir()) {
        throw ErroExportacaoNFe(u"Diretório Inválido !"_s);
    }
    return diretorio;
}

ExportacaoNFe::ExportacaoNFe(QString pastaModelos, QList<TabelaNFe> tabelas)
    : m_pasta(std::move(pastaModelos)), m_tabelas(std::move(tabelas))
{
    // The trailing slash lets every path below be built as m_pasta + name.
    if (!m_pasta.endsWith(u'/')) {
        m_pasta += u'/';
    }
}

ExportacaoNFe::~ExportacaoNFe()
{
    // Any warnings about copies that stay are discarded here; a caller who wants them calls
    // RemoveCopias first.
    RemoveCopias();
    qDeleteAll(m_copias);
}

void ExportacaoNFe::VerificaModelos() const
{
    for (const TabelaNFe& t : m_tabelas) {
        // For each table the .DB is checked before its .MB, and the first missing file stops the
        // check.
        QStringList arquivos{m_pasta + t.modelo + u".DB"_s};
        if (t.temMemo) {
            arquivos << m_pasta + t.modelo + u".MB"_s;
        }
        for (const QString& arquivo : arquivos) {
            if (!QFileInfo(arquivo).isFile()) {
                throw ErroExportacaoNFe(u"Não foi encontrado o arquivo "_s + CR + arquivo);
            }
        }
    }
}

void ExportacaoNFe::CriaCopias()
{
    for (const TabelaNFe& t : m_tabelas) {
        const QString falha = u"Não foi possível copiar a tabela "_s + t.origem + u".DB para carregar !"_s;
        auto copia = std::make_unique<Copia_>();
        try {
            // Only the template's field list is read; the copy is a new table, not a file copy of
            // the template.
            copia->campos = paradox::readFields(m_pasta + t.modelo + u".DB"_s);
        } catch (const paradox::ParadoxError& e) {
            throw ErroExportacaoNFe(falha + CR + e.message());
        }
        // Tries OF_0000C, OF_0001C and so on up to OF_1000C for letter "C" (arg pads to four
        // digits), stopping at the first number it claims.
        for (int n = 0; n <= 1000 && copia->db.isEmpty(); ++n) {
            const QString base = m_pasta + u"OF_%1%2"_s.arg(n, 4, 10, QLatin1Char('0')).arg(t.letra);
            if (QFileInfo::exists(base + u".DB"_s) || QFileInfo::exists(base + u".MB"_s)) {
                continue;
            }
            // Claims the number against another station choosing at the same moment.
            QFile reserva(base + u".DB"_s);
            // NewOnly fails when the file already exists, so a number taken by another station
            // between the check and here is skipped and the loop goes on.
            if (reserva.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                reserva.close();
                copia->db = base + u".DB"_s;
                copia->mb = base + u".MB"_s;
            }
        }
        if (copia->db.isEmpty()) {
            throw ErroExportacaoNFe(falha);
        }
        // The copy is listed before its table is written, so if create throws, the reserved file
        // is still removed by RemoveCopias or the destructor.
        Copia_* feita = copia.release();
        m_copias << feita;
        try {
            feita->escrita = std::make_unique<paradox::TableWriter>();
            feita->escrita->create(feita->db, feita->campos);
        } catch (const paradox::ParadoxError& e) {
            throw ErroExportacaoNFe(falha + CR + e.message());
        }
    }
}

void ExportacaoNFe::Grava(int i, db::DataSet& origem, bool porNome)
{
    // CriaCopias must have run: m_copias.at(i) has no fallback for a table without a copy.
    const TabelaNFe& t = m_tabelas.at(i);
    Copia_& c = *m_copias.at(i);
    const QString falha = u"Não foi possível gravar a Tabela "_s + t.origem;
    // The column of the source that fills each field of the copy (-1: stays blank).
    QList<int> coluna;
    // For each template field the first source column whose name matches counts; a column named
    // "ID" in any case is passed over even if it would match.
    if (porNome) {
        for (const paradox::FieldDef& f : c.campos) {
            int achada = -1;
            for (int k = 0; k < origem.fieldCount() && achada < 0; ++k) {
                const QString nome = origem.field(k).fieldName();
                if (nome.compare(u"ID"_s, Qt::CaseInsensitive) != 0 && normaliza(nome) == normaliza(f.name)) {
                    achada = k;
                }
            }
            coluna << achada;
        }
    } else {
        // The error names both counts, for example "O modelo OF_NFEC.DB tem 40 campos e a tabela
        // FaturaC tem 39".
        if (origem.fieldCount() != c.campos.size()) {
            throw ErroExportacaoNFe(u"O modelo %1.DB tem %2 campos e a tabela %3 tem %4: o modelo não serve !"_s
                                        .arg(t.modelo).arg(c.campos.size()).arg(t.origem).arg(origem.fieldCount()));
        }
        for (int k = 0; k < c.campos.size(); ++k) {
            coluna << k;
        }
    }
    try {
        // Walks the source from its first row and leaves it at its end.
        for (origem.first(); !origem.eof(); origem.next()) {
            QVariantList valores;
            valores.reserve(coluna.size());
            for (int k : std::as_const(coluna)) {
                // A field with no column gets a null QVariant, which is written as a blank.
                valores << (k < 0 ? QVariant() : origem.field(k).value());
            }
            c.escrita->append(valores);
        }
    } catch (const paradox::ParadoxError& e) {
        throw ErroExportacaoNFe(falha + CR + e.message());
    }
}

void ExportacaoNFe::Entrega(const QString& pasta, const QString& prefixo, bool juntos)
{
    QString destino = pasta;
    // An empty folder stays empty, so the results are named by prefix and letter alone, relative
    // to the current directory.
    if (!destino.isEmpty() && !destino.endsWith(u'/')) {
        destino += u'/';
    }
    struct Arquivo { QString de; QString para; QString nome; };
    QList<Arquivo> arquivos;
    for (int i = 0; i < m_tabelas.size(); ++i) {
        const TabelaNFe& t = m_tabelas.at(i);
        Copia_& c = *m_copias.at(i);
        try {
            // Each writer is closed before its file is copied, so the copy holds every appended
            // row.
            if (c.escrita) {
                c.escrita->close();
            }
        } catch (const paradox::ParadoxError& e) {
            throw ErroExportacaoNFe(u"Não foi possível gravar a Tabela "_s + t.origem + CR + e.message());
        }
        // prefixo "NF123" with letter "C" delivers "NF123C.DB", and "NF123C.MB" when the table has
        // a memo.
        arquivos << Arquivo{c.db, destino + prefixo + t.letra + u".DB"_s, t.origem + u".DB"_s};
        if (t.temMemo) {
            arquivos << Arquivo{c.mb, destino + prefixo + t.letra + u".MB"_s, t.origem + u".MB"_s};
        }
    }
    QStringList temporarios;
    auto desfaz = [&temporarios] {
        for (const QString& tmp : std::as_const(temporarios)) {
            QFile::remove(tmp);
        }
    };
    // Renames with std::rename on the local file-name encoding; success is a zero return.
    auto entrega = [](const QString& tmp, const QString& final) {
        return std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(final).constData()) == 0;
    };
    for (const Arquivo& a : std::as_const(arquivos)) {
        const QFileInfo alvo(a.para);
        // The temporary file sits in the target folder as "~NF123C.DB.tmp", so the final step is a
        // rename within that folder.
        const QString tmp = alvo.path() + u"/~"_s + alvo.fileName() + u".tmp"_s;
        const QString falha = u"Não foi possível copiar a tabela "_s + a.nome + u" para novo diretório"_s;
        // A failed copy removes its own temporary file; with juntos it also removes the
        // temporaries made so far, then stops the delivery.
        if (!copiaComRetentativa(a.de, tmp)) {
            QFile::remove(tmp);
            if (juntos) {
                desfaz();
            }
            throw ErroExportacaoNFe(falha);
        }
        if (juntos) {
            temporarios << tmp;
        } else if (!entrega(tmp, a.para)) {
            QFile::remove(tmp);
            throw ErroExportacaoNFe(falha);
        }
    }
    if (juntos) {
        // Renames in list order; on a failure desfaz removes whatever is still under a temporary
        // name, and files already renamed keep their final names.
        for (int k = 0; k < arquivos.size(); ++k) {
            if (!entrega(temporarios.at(k), arquivos.at(k).para)) {
                desfaz();
                throw ErroExportacaoNFe(u"Não foi possível copiar a tabela "_s + arquivos.at(k).nome
                                        + u" para novo diretório"_s);
            }
        }
        // Cleared so that no temporary name remains listed once every file has its final name.
        temporarios.clear();
    }
}

QStringList ExportacaoNFe::RemoveCopias()
{
    QStringList avisos;
    for (Copia_* c : std::as_const(m_copias)) {
        // A close error is ignored because the file is removed next. The writer is then reset, so
        // a later call, such as the destructor's, does not close it again.
        if (c->escrita) {
            try {
                c->escrita->close();
            } catch (const paradox::ParadoxError&) {
                // The copy is removed below either way.
            }
            c->escrita.reset();
        }
        // The .MB path is tried even for tables without a memo; the exists check skips it when
        // there is no file.
        for (const QString& arquivo : {c->db, c->mb}) {
            if (QFileInfo::exists(arquivo) && !removeComRetentativa(arquivo)) {
                avisos << u"Não foi possível remover o arquivo "_s + CR + arquivo + CR
                              + u"Faça a remoção manualmente para evitar acúmulo de arquivos !"_s;
            }
        }
    }
    // Empty when every copy was removed or was already gone, so a repeated call answers nothing.
    return avisos;
}

QString ExportacaoNFe::Copia(int i) const
{
    // An index past the copies created answers an empty path instead of failing.
    return i < m_copias.size() ? m_copias.at(i)->db : QString();
}

const QList<paradox::FieldDef>& ExportacaoNFe::Campos(int i) const
{
    // Unlike Copia, no bounds check: i must name a copy that CriaCopias created.
    return m_copias.at(i)->campos;
}

} // namespace kit
