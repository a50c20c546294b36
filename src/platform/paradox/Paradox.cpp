/*
 * Reads and writes Paradox tables through pxlib: readFields and readRecords open a table file and
 * turn its fields and records into FieldDef and QVariant values, taking memo text from the record
 * or, through MemoFile, from the companion memo file. TableWriter builds a new table and its memo
 * file on in-memory streams and writes both to disk in close(). Every failure, including messages
 * pxlib reports through its error callback, ends in a ParadoxError thrown by falha. Names and text
 * are converted to and from Windows-1252.
 */
#include "platform/paradox/Paradox.h"

#include "platform/text/Encoding.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

extern "C" {
#include <paradox.h>
}

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace paradox {

using namespace Qt::StringLiterals;

namespace {

// Days of pxlib's date field count from 1 January of year 1 (day 1).
constexpr qint64 kDiaZero = 1721425;
// Longest field name accepted, counted in Windows-1252 bytes by validaCampo.
constexpr int kMaxNome = 25;

// What pxlib's error handler said during one call.
struct Mensagens
{
    // Errors and fatal messages only; aoErro drops warnings.
    QStringList textos;
};

// pxlib's error callback: dados is the Mensagens passed to PX_new3, so each Documento collects its
// own messages.
void aoErro(pxdoc_t*, int tipo, const char* msg, void* dados)
{
    auto* m = static_cast<Mensagens*>(dados);
    if (m != nullptr && tipo != PX_Warning) {
        m->textos << QString::fromLocal8Bit(msg ? msg : "");
    }
}

// Adds the collected messages in parentheses, e.g. "Erro ao ler x (a; b)", and throws; since it
// never returns, callers can end a path with it.
[[noreturn]] void falha(const QString& texto, const Mensagens* m = nullptr)
{
    QString completo = texto;
    if (m != nullptr && !m->textos.isEmpty()) {
        completo += u" ("_s + m->textos.join(u"; "_s) + u")"_s;
    }
    throw ParadoxError(completo);
}

// Throws when pxlib reported anything since the last check.
void verifica(Mensagens& m, const QString& contexto)
{
    if (!m.textos.isEmpty()) {
        // Cleared before throwing so that a later check on the same Mensagens does not report the
        // same messages again.
        Mensagens copia = m;
        m.textos.clear();
        falha(contexto, &copia);
    }
}

// One pxlib document for one scope; mensagens is declared before doc because its address goes to
// PX_new3, and copying is deleted so that address stays valid.
struct Documento
{
    Mensagens mensagens;
    pxdoc_t* doc = nullptr;

    Documento()
    {
        doc = PX_new3(aoErro, nullptr, nullptr, nullptr, &mensagens);
        if (doc == nullptr) {
            falha(u"Não foi possível iniciar a tabela Paradox"_s, &mensagens);
        }
    }
    ~Documento()
    {
        if (doc != nullptr) {
            PX_delete(doc);
        }
    }
    Documento(const Documento&) = delete;
    Documento& operator=(const Documento&) = delete;
};

// Little-endian read from unaligned bytes, as memo pointers and lengths are stored: bytes 10 00 00
// 00 give 16.
quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

// Bytes a field takes in a record; a memo keeps size bytes of leading text plus a 10-byte tail,
// with the pointer at len-10 and the length at len-6, so M20 takes 30 bytes.
int tamanhoNoRegistro(const FieldDef& f)
{
    switch (f.kind) {
    case FieldKind::Alpha: return f.size;
    case FieldKind::Short: return 2;
    case FieldKind::Number:
    case FieldKind::Currency: return 8;
    case FieldKind::Date: return 4;
    case FieldKind::Memo: return f.size + 10;
    }
    return 0;
}

char tipoPx(FieldKind k)
{
    switch (k) {
    case FieldKind::Alpha: return pxfAlpha;
    case FieldKind::Short: return pxfShort;
    case FieldKind::Number: return pxfNumber;
    case FieldKind::Currency: return pxfCurrency;
    case FieldKind::Date: return pxfDate;
    case FieldKind::Memo: return pxfMemoBLOb;
    }
    return pxfAlpha;
}

// Name of 1 to kMaxNome bytes after conversion, Alpha size 1 to 255, Memo size 1 to 240; the other
// kinds carry no size.
void validaCampo(const FieldDef& f)
{
    const QByteArray nome = text::toWindows1252(f.name);
    if (nome.isEmpty() || nome.size() > kMaxNome) {
        falha(u"Nome de campo inválido: \"%1\""_s.arg(f.name));
    }
    if (f.kind == FieldKind::Alpha && (f.size < 1 || f.size > 255)) {
        falha(u"Tamanho inválido para o campo \"%1\": %2"_s.arg(f.name).arg(f.size));
    }
    if (f.kind == FieldKind::Memo && (f.size < 1 || f.size > 240)) {
        falha(u"Tamanho inválido para o memo \"%1\": %2"_s.arg(f.name).arg(f.size));
    }
}

// Strings are parsed with the C locale, so "3.5" passes and "3,5" fails; a blank string fails
// instead of giving zero. Other types use QVariant's own conversion.
double comoNumero(const QVariant& v, bool* ok)
{
    if (v.typeId() == QMetaType::QString) {
        QString t = v.toString().trimmed();
        if (t.isEmpty()) {
            *ok = false;
            return 0;
        }
        return QLocale::c().toDouble(t, ok);
    }
    return v.toDouble(ok);
}

// Strings are tried as ISO yyyy-MM-dd, then as dd/MM/yyyy; anything else returns an invalid date,
// which append reports.
QDate comoData(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate) {
        return v.toDate();
    }
    if (v.typeId() == QMetaType::QDateTime) {
        return v.toDateTime().date();
    }
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        QDate d = QDate::fromString(t, Qt::ISODate);
        if (!d.isValid()) {
            d = QDate::fromString(t, u"dd/MM/yyyy"_s);
        }
        return d;
    }
    return {};
}

// A growable file in memory behind a FILE*: pxlib rewrites the table header and seeks back and
// forth for every record, which on a real file costs thousands of system calls per record. The
// table is built here and written to disk once, when it is closed.
struct ArquivoEmMemoria
{
    QByteArray dados;
    // May lie past the end after a seek: a read there returns 0 bytes (end of file) and the next
    // write zero-fills the gap.
    qint64 posicao = 0;
    FILE* fp = nullptr;

    static ssize_t le(void* c, char* buf, size_t n)
    {
        auto* a = static_cast<ArquivoEmMemoria*>(c);
        const qint64 resta = std::max<qint64>(0, a->dados.size() - a->posicao);
        const qint64 k = std::min<qint64>(resta, qint64(n));
        if (k > 0) {
            std::memcpy(buf, a->dados.constData() + a->posicao, size_t(k));
            a->posicao += k;
        }
        return ssize_t(k);
    }
    static ssize_t escreve(void* c, const char* buf, size_t n)
    {
        auto* a = static_cast<ArquivoEmMemoria*>(c);
        const qint64 fim = a->posicao + qint64(n);
        if (fim > a->dados.size()) {
            a->dados.resize(fim, '\0');
        }
        std::memcpy(a->dados.data() + a->posicao, buf, n);
        a->posicao = fim;
        return ssize_t(n);
    }
    // Seek hook for fopencookie: the new position is taken from the start, the current position or
    // the end, a negative result is refused, and the result is handed back through deslocamento.
    static int busca(void* c, off64_t* deslocamento, int origem)
    {
        auto* a = static_cast<ArquivoEmMemoria*>(c);
        qint64 base = origem == SEEK_SET ? 0 : origem == SEEK_CUR ? a->posicao : a->dados.size();
        const qint64 nova = base + qint64(*deslocamento);
        if (nova < 0) {
            return -1;
        }
        a->posicao = nova;
        *deslocamento = nova;
        return 0;
    }
    // Nothing to free: the bytes stay in dados for close() to write out.
    static int fecha(void*) { return 0; }

    FILE* abre()
    {
        cookie_io_functions_t funcoes{le, escreve, busca, fecha};
        // "w+" gives an empty stream open for reading and writing; the cookie is this object, so
        // it must stay at one address while fp is open.
        fp = fopencookie(this, "w+", funcoes);
        return fp;
    }
    // fclose passes whatever the stream still buffers to escreve before the object goes.
    ~ArquivoEmMemoria()
    {
        if (fp != nullptr) {
            std::fclose(fp);
        }
    }
};

// Writes bytes to a file as a whole; false when it cannot be written.
bool gravaArquivo(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    // flush pushes Qt's buffer to the file now, so a failed write shows in the result instead of
    // being lost when f closes.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dados) == dados.size() && f.flush();
}

} // namespace

// The QString is kept too; what() carries the same text as UTF-8.
ParadoxError::ParadoxError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

// Inverse of fieldFromCode: Alpha of size 30 gives "A30", Memo of size 20 gives "M20".
QString layoutCode(const FieldDef& field)
{
    switch (field.kind) {
    case FieldKind::Alpha: return u"A%1"_s.arg(field.size);
    case FieldKind::Short: return u"S"_s;
    case FieldKind::Number: return u"N"_s;
    case FieldKind::Currency: return u"$"_s;
    case FieldKind::Date: return u"D"_s;
    case FieldKind::Memo: return u"M%1"_s.arg(field.size);
    }
    return {};
}

// Case-sensitive, after trimming: a bare "M" is a memo of size 1, a bare "A" fails because its
// empty number does not parse, and sizes such as "A0" or "M300" throw in validaCampo.
FieldDef fieldFromCode(const QString& name, const QString& code)
{
    const QString c = code.trimmed();
    FieldDef f;
    f.name = name;
    bool ok = true;
    if (c.startsWith(u'A')) {
        f.kind = FieldKind::Alpha;
        f.size = c.mid(1).toInt(&ok);
    } else if (c == u"S"_s) {
        f.kind = FieldKind::Short;
    } else if (c == u"N"_s) {
        f.kind = FieldKind::Number;
    } else if (c == u"$"_s) {
        f.kind = FieldKind::Currency;
    } else if (c == u"D"_s) {
        f.kind = FieldKind::Date;
    } else if (c.startsWith(u'M')) {
        f.kind = FieldKind::Memo;
        f.size = c.size() == 1 ? 1 : c.mid(1).toInt(&ok);
    } else {
        ok = false;
    }
    if (!ok) {
        falha(u"Tipo de campo inválido para \"%1\": \"%2\""_s.arg(name, code));
    }
    validaCampo(f);
    return f;
}

// Follows the case of the extension's first letter: "x.DB" gives "x.MB", "x.db" gives "x.mb", and
// a path without an extension gets ".MB" added.
QString memoPathFor(const QString& dbPath)
{
    const QFileInfo info(dbPath);
    const QString ext = info.suffix();
    const QString novo = ext.isEmpty() || ext.at(0).isUpper() ? u"MB"_s : u"mb"_s;
    const QString base = ext.isEmpty() ? dbPath : dbPath.left(dbPath.size() - ext.size() - 1);
    return base + u"."_s + novo;
}

QList<FieldDef> readFields(const QString& dbPath)
{
    // Checked first so a missing file gets its own message rather than pxlib's open failure.
    if (!QFileInfo(dbPath).isFile()) {
        falha(u"Não foi encontrado o arquivo %1"_s.arg(dbPath));
    }
    Documento d;
    const QByteArray caminho = QFile::encodeName(dbPath);
    if (PX_open_file(d.doc, caminho.constData()) < 0) {
        falha(u"O arquivo %1 não é uma tabela Paradox válida"_s.arg(dbPath), &d.mensagens);
    }
    const int n = PX_get_num_fields(d.doc);
    QList<FieldDef> campos;
    for (int i = 0; i < n; ++i) {
        pxfield_t* pf = PX_get_field(d.doc, i);
        if (pf == nullptr) {
            falha(u"O arquivo %1 não é uma tabela Paradox válida"_s.arg(dbPath), &d.mensagens);
        }
        FieldDef f;
        f.name = text::fromWindows1252(pf->px_fname ? QByteArrayView(pf->px_fname) : QByteArrayView());
        switch (pf->px_ftype) {
        case pxfAlpha: f.kind = FieldKind::Alpha; f.size = pf->px_flen; break;
        case pxfShort: f.kind = FieldKind::Short; break;
        case pxfNumber: f.kind = FieldKind::Number; break;
        case pxfCurrency: f.kind = FieldKind::Currency; break;
        case pxfDate: f.kind = FieldKind::Date; break;
        // The stored length includes the 10-byte tail, so subtracting it gives back the size
        // tamanhoNoRegistro started from.
        case pxfMemoBLOb: f.kind = FieldKind::Memo; f.size = pf->px_flen - 10; break;
        default:
            falha(u"O campo \"%1\" de %2 tem um tipo não suportado (%3)"_s.arg(f.name, dbPath)
                      .arg(int(pf->px_ftype)));
        }
        campos << f;
    }
    // pxlib can report problems without a call failing; they become an exception here.
    verifica(d.mensagens, u"Erro ao ler os campos de %1"_s.arg(dbPath));
    return campos;
}

struct TableWriter::State
{
    // The memory files outlive the document, which still refers to their streams when deleted.
    std::unique_ptr<ArquivoEmMemoria> db = std::make_unique<ArquivoEmMemoria>();
    std::unique_ptr<ArquivoEmMemoria> mb;
    QString caminhoMb;
    Documento documento;
    QString caminho;
    // Byte offset of each field in a record, added up from tamanhoNoRegistro: fields A10, S and N
    // sit at 0, 10 and 12, giving a record of 20 bytes.
    QList<int> posicoes;
    int tamanhoRegistro = 0;
    // Reused for every append; zeroed first, and zero bytes are what a null value leaves in its
    // field.
    QByteArray registro;
};

TableWriter::TableWriter() = default;

TableWriter::~TableWriter()
{
    try {
        close();
    } catch (const ParadoxError&) {
        // The caller that wants to know closes explicitly; a destructor must not throw.
    }
}

// Any table already open is closed first, which can throw. All fields are validated before pxlib
// is touched; then the field array pxlib takes over is filled, the files are created empty on
// disk, and the table (and, with a memo field, the blob) is opened on in-memory streams. Any throw
// frees the partly built State with its document and leaves the writer closed.
void TableWriter::create(const QString& dbPath, const QList<FieldDef>& fields)
{
    close();
    if (fields.isEmpty()) {
        falha(u"Uma tabela precisa de ao menos um campo"_s);
    }
    bool temMemo = false;
    for (const FieldDef& f : fields) {
        validaCampo(f);
        temMemo = temMemo || f.kind == FieldKind::Memo;
    }
    auto s = std::make_unique<State>();
    pxdoc_t* doc = s->documento.doc;
    // pxlib keeps the array and its names and frees them with the document's own allocator.
    auto* campos = static_cast<pxfield_t*>(
        doc->malloc(doc, sizeof(pxfield_t) * size_t(fields.size()), "TableWriter campos"));
    if (campos == nullptr) {
        falha(u"Memória insuficiente para a tabela %1"_s.arg(dbPath), &s->documento.mensagens);
    }
    std::memset(campos, 0, sizeof(pxfield_t) * size_t(fields.size()));
    int pos = 0;
    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef& f = fields.at(i);
        QByteArray nome = text::toWindows1252(f.name);
        campos[i].px_fname = PX_strdup(doc, nome.constData());
        campos[i].px_ftype = tipoPx(f.kind);
        // px_flen is the byte width in the record, so a memo of size 20 is declared as 30.
        campos[i].px_flen = tamanhoNoRegistro(f);
        campos[i].px_fdc = 0;
        s->posicoes << pos;
        pos += campos[i].px_flen;
    }
    s->tamanhoRegistro = pos;
    // The files are made now, so that a folder that cannot take them fails here.
    if (!gravaArquivo(dbPath, {})) {
        doc->free(doc, campos);
        falha(u"Não foi possível criar a tabela %1"_s.arg(dbPath));
    }
    FILE* fp = s->db->abre();
    if (fp == nullptr || PX_create_fp(doc, campos, int(fields.size()), fp, pxfFileTypNonIndexDB) < 0) {
        // A document still without a header has not taken the field array, so the array and its
        // names are freed here.
        if (doc->px_head == nullptr) {
            for (int i = 0; i < fields.size(); ++i) {
                doc->free(doc, campos[i].px_fname);
            }
            doc->free(doc, campos);
        }
        falha(u"Não foi possível criar a tabela %1"_s.arg(dbPath), &s->documento.mensagens);
    }
    const QByteArray nomeTabela = text::toWindows1252(QFileInfo(dbPath).completeBaseName());
    // The table name in the header is the file name without its extension: "/dados/clientes.db"
    // gives "clientes".
    PX_set_tablename(doc, nomeTabela.constData());
    // Only a table with a memo field gets the memo file and a blob.
    if (temMemo) {
        s->caminhoMb = memoPathFor(dbPath);
        if (!gravaArquivo(s->caminhoMb, {})) {
            falha(u"Não foi possível criar o arquivo de memos %1"_s.arg(s->caminhoMb));
        }
        s->mb = std::make_unique<ArquivoEmMemoria>();
        pxblob_t* blob = PX_new_blob(doc);
        FILE* fmb = s->mb->abre();
        if (blob == nullptr || fmb == nullptr || PX_create_blob_fp(blob, fmb) < 0) {
            falha(u"Não foi possível criar o arquivo de memos %1"_s.arg(s->caminhoMb), &s->documento.mensagens);
        }
    }
    verifica(s->documento.mensagens, u"Não foi possível criar a tabela %1"_s.arg(dbPath));
    s->caminho = dbPath;
    s->registro = QByteArray(s->tamanhoRegistro, '\0');
    m_fields = fields;
    m_records = 0;
    // The writer counts as open only from here; every throw above leaves m_state empty.
    m_state = std::move(s);
}

// Fills one record in field order: fewer values than fields leave the rest null, more throw. An
// invalid or null QVariant leaves the field's bytes zero, which readRecords reads back as null. A
// bad value throws before PX_put_record, so no record is added and m_records stays the same.
void TableWriter::append(const QVariantList& values)
{
    if (!m_state) {
        falha(u"A tabela não está aberta para gravação"_s);
    }
    if (values.size() > m_fields.size()) {
        falha(u"A tabela %1 tem %2 campos e recebeu %3 valores"_s
                  .arg(m_state->caminho).arg(m_fields.size()).arg(values.size()));
    }
    State& s = *m_state;
    pxdoc_t* doc = s.documento.doc;
    s.registro.fill('\0');
    char* base = s.registro.data();
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& v = values.at(i);
        if (!v.isValid() || v.isNull()) {
            continue;
        }
        const FieldDef& f = m_fields.at(i);
        char* p = base + s.posicoes.at(i);
        const int len = tamanhoNoRegistro(f);
        bool ok = true;
        switch (f.kind) {
        case FieldKind::Alpha: {
            QByteArray b = text::toWindows1252(v.toString());
            // Measured in bytes after conversion; a value of exactly size bytes fills the field
            // with no terminator, a shorter one is followed by the zeros of the cleared buffer.
            if (b.size() > f.size) {
                falha(u"O valor do campo \"%1\" tem %2 caracteres; o campo aceita %3"_s
                          .arg(f.name).arg(b.size()).arg(f.size));
            }
            if (!b.isEmpty()) {
                std::memcpy(p, b.constData(), size_t(b.size()));
            }
            break;
        }
        case FieldKind::Short: {
            const double d = comoNumero(v, &ok);
            // Only whole numbers from -32767 to 32767: 12.0 passes, 12.5 and 40000 throw.
            if (!ok || d != double(qint64(d)) || d < -32767 || d > 32767) {
                falha(u"Valor inválido para o campo \"%1\": %2"_s.arg(f.name, v.toString()));
            }
            PX_put_data_short(doc, p, len, short(d));
            break;
        }
        case FieldKind::Number:
        case FieldKind::Currency: {
            const double d = comoNumero(v, &ok);
            if (!ok) {
                falha(u"Valor inválido para o campo \"%1\": %2"_s.arg(f.name, v.toString()));
            }
            PX_put_data_double(doc, p, len, d);
            break;
        }
        case FieldKind::Date: {
            const QDate d = comoData(v);
            // Days are stored counted from kDiaZero: 1 January of year 1 has Julian day 1721426
            // and is stored as 1, so earlier years are refused.
            if (!d.isValid() || d.year() < 1) {
                falha(u"Data inválida para o campo \"%1\": %2"_s.arg(f.name, v.toString()));
            }
            PX_put_data_long(doc, p, len, int(d.toJulianDay() - kDiaZero));
            break;
        }
        case FieldKind::Memo: {
            QByteArray b = text::toWindows1252(v.toString());
            if (!b.isEmpty()) {
                if (PX_put_data_blob(doc, p, len, b.data(), int(b.size())) < 0) {
                    falha(u"Não foi possível gravar o memo \"%1\""_s.arg(f.name), &s.documento.mensagens);
                }
            }
            break;
        }
        }
    }
    // The record reaches pxlib only once every field is filled in the buffer.
    if (PX_put_record(doc, base) < 0) {
        falha(u"Não foi possível gravar um registro em %1"_s.arg(s.caminho), &s.documento.mensagens);
    }
    verifica(s.documento.mensagens, u"Não foi possível gravar um registro em %1"_s.arg(s.caminho));
    ++m_records;
}

// The state is taken out of the writer first, so the writer ends up closed even when writing fails
// and a second call does nothing. After PX_close both streams are flushed into their memory
// buffers and each file is written to disk in one go; the document and streams are freed before
// any error is thrown.
void TableWriter::close()
{
    if (!m_state) {
        return;
    }
    std::unique_ptr<State> s = std::move(m_state);
    const QString caminho = s->caminho;
    // Closing writes the block pxlib still holds in its cache.
    PX_close(s->documento.doc);
    // Copied before s is freed, because the messages live in the document being freed.
    Mensagens m = s->documento.mensagens;
    bool gravou = std::fflush(s->db->fp) == 0 && gravaArquivo(caminho, s->db->dados);
    if (s->mb) {
        gravou = gravou && std::fflush(s->mb->fp) == 0 && gravaArquivo(s->caminhoMb, s->mb->dados);
    }
    s.reset();
    if (!m.textos.isEmpty() || !gravou) {
        falha(u"Não foi possível gravar a tabela %1"_s.arg(caminho), &m);
    }
}

MemoFile::MemoFile(const QString& mbPath)
{
    QFile f(mbPath);
    if (!f.open(QIODevice::ReadOnly)) {
        falha(u"Não foi possível ler o arquivo de memos %1"_s.arg(mbPath));
    }
    m_data = f.readAll();
    // An empty file, or one whose first byte is not zero, is refused before any memo is read.
    if (m_data.isEmpty() || m_data.at(0) != 0) {
        falha(u"O arquivo %1 não é um arquivo de memos Paradox"_s.arg(mbPath));
    }
}

// Decodes the 10-byte tail of a memo field. A length that fits in the leading part is taken from
// the field itself: a 30-byte M20 field with length 12 returns its first 12 bytes. Otherwise the
// pointer is split into a block offset and an index, and the block's first byte picks the layout.
QByteArray MemoFile::read(const QByteArray& fieldBytes) const
{
    const int lider = int(fieldBytes.size()) - 10;
    if (lider < 0) {
        falha(u"Campo de memo curto demais"_s);
    }
    const char* p = fieldBytes.constData() + lider;
    const quint32 ponteiro = le32(p);
    const quint32 tamanho = le32(p + 4);
    if (tamanho == 0) {
        return {};
    }
    if (tamanho <= quint32(lider)) {
        return fieldBytes.left(int(tamanho));
    }
    // Pointer 0x00001203 gives block 0x1200 and index 3.
    const qint64 bloco = ponteiro & 0xffffff00u;
    const int indice = int(ponteiro & 0xffu);
    if (bloco == 0 || bloco + 12 > m_data.size()) {
        falha(u"Ponteiro de memo inválido"_s);
    }
    const auto* d = reinterpret_cast<const unsigned char*>(m_data.constData());
    const int tipo = d[bloco];
    // A type 2 block needs index 0xff, repeats the length 3 bytes in and holds the text from byte
    // 9, all of which must lie inside the file.
    if (tipo == 2) {
        if (indice != 0xff || le32(m_data.constData() + bloco + 3) != tamanho
            || bloco + 9 + qint64(tamanho) > m_data.size()) {
            falha(u"Memo inválido no bloco %1"_s.arg(bloco));
        }
        return m_data.mid(bloco + 9, tamanho);
    }
    // A type 3 block has 5-byte entries from byte 12, at most 64. An entry gives the start in
    // 16-byte units from the block and the size as units plus a remainder: 2 units and remainder 5
    // make (2-1)*16+5 = 21 bytes, which must equal the stored length.
    if (tipo == 3) {
        const qint64 entrada = bloco + 12 + qint64(indice) * 5;
        if (indice > 63 || entrada + 5 > m_data.size()) {
            falha(u"Memo inválido no bloco %1"_s.arg(bloco));
        }
        const int slot = d[entrada];
        const int unidades = d[entrada + 1];
        const int resto = d[entrada + 4];
        if (unidades == 0 || quint32((unidades - 1) * 16 + resto) != tamanho
            || bloco + slot * 16 + qint64(tamanho) > m_data.size()) {
            falha(u"Memo inválido no bloco %1"_s.arg(bloco));
        }
        return m_data.mid(bloco + slot * 16, tamanho);
    }
    // Any other type throws; falha never returns, so no return follows.
    falha(u"Memo aponta para um bloco de tipo %1"_s.arg(tipo));
}

// Fields come from readFields, which opens the file once; the table is then opened again to read
// every record in order, one QVariantList per record with one value per field. Empty Alpha text,
// numbers pxlib marks as unset, a zero date and a zero memo length become null QVariants.
QList<QVariantList> readRecords(const QString& dbPath)
{
    const QList<FieldDef> campos = readFields(dbPath);
    Documento d;
    const QByteArray caminho = QFile::encodeName(dbPath);
    if (PX_open_file(d.doc, caminho.constData()) < 0) {
        falha(u"O arquivo %1 não é uma tabela Paradox válida"_s.arg(dbPath), &d.mensagens);
    }
    std::unique_ptr<MemoFile> memos;
    const int n = PX_get_num_records(d.doc);
    QByteArray registro(PX_get_recordsize(d.doc), '\0');
    QList<QVariantList> linhas;
    for (int r = 0; r < n; ++r) {
        if (PX_get_record(d.doc, r, registro.data()) == nullptr) {
            falha(u"Não foi possível ler o registro %1 de %2"_s.arg(r + 1).arg(dbPath), &d.mensagens);
        }
        QVariantList linha;
        int pos = 0;
        // Each field's bytes start where the previous field's width ends, the same layout create
        // builds.
        for (const FieldDef& f : campos) {
            char* p = registro.data() + pos;
            const int len = tamanhoNoRegistro(f);
            switch (f.kind) {
            case FieldKind::Alpha: {
                const QByteArray b(p, len);
                const int fim = b.indexOf('\0');
                const QByteArray t = fim < 0 ? b : b.left(fim);
                linha << (t.isEmpty() ? QVariant() : QVariant(text::fromWindows1252(t)));
                break;
            }
            case FieldKind::Short: {
                short v = 0;
                // A return above zero means pxlib found a value; otherwise the field is null.
                linha << (PX_get_data_short(d.doc, p, len, &v) > 0 ? QVariant(int(v)) : QVariant());
                break;
            }
            case FieldKind::Number:
            case FieldKind::Currency: {
                double v = 0;
                linha << (PX_get_data_double(d.doc, p, len, &v) > 0 ? QVariant(v) : QVariant());
                break;
            }
            case FieldKind::Date: {
                // Read here: pxlib's own reader tests the four bytes as a (64-bit) long.
                const auto* u = reinterpret_cast<const unsigned char*>(p);
                // Big-endian with the top bit flipped: bytes 80 00 00 01 give 1 after the flip,
                // which is 1 January of year 1.
                const quint32 bruto = (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | u[3];
                if (bruto == 0) {
                    linha << QVariant();
                } else {
                    const qint32 dias = qint32(bruto ^ 0x80000000u);
                    linha << QVariant(QDate::fromJulianDay(qint64(dias) + kDiaZero));
                }
                break;
            }
            case FieldKind::Memo: {
                const QByteArray bytes(p, len);
                if (le32(p + len - 6) == 0) {
                    linha << QVariant();
                    break;
                }
                // The memo file is loaded once, at the first memo longer than its leading part,
                // and kept for the rest of the records; a table whose memos all fit never opens
                // it.
                if (!memos && le32(p + len - 6) > quint32(len - 10)) {
                    memos = std::make_unique<MemoFile>(memoPathFor(dbPath));
                }
                const QByteArray t = le32(p + len - 6) > quint32(len - 10) ? memos->read(bytes)
                                                                           : bytes.left(int(le32(p + len - 6)));
                linha << QVariant(text::fromWindows1252(t));
                break;
            }
            }
            pos += len;
        }
        linhas << linha;
    }
    verifica(d.mensagens, u"Erro ao ler %1"_s.arg(dbPath));
    return linhas;
}

} // namespace paradox
