#include "platform/db/FbConnection.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>
#include <functional>
#include <optional>

#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/text/Encoding.h"

#include <cerrno>
#include <ibase.h>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <mutex>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

namespace db {

namespace {

constexpr unsigned short Dialect = SQL_DIALECT_V6;
constexpr int WinCharsetId = 53;   // WIN1252
constexpr int OctetsCharsetId = 1;
constexpr size_t MaxCachedStatements = 256;

const QDate& baseDate()
{
    static const QDate date(1858, 11, 17);
    return date;
}

struct Status
{
    ISC_STATUS vector[20] = {};
    bool failed() const { return vector[0] == 1 && vector[1] > 0; }
    ISC_STATUS* data() { return vector; }
};

// A text of the engine's status: its own words are ASCII, a name of the database is WIN1252 (the
// attachment's character set), but a file path is echoed in the bytes it was given (UTF-8, as this
// system names files). Read as it was written: UTF-8 when its bytes are UTF-8 beyond ASCII.
QString engineText(QByteArrayView bytes)
{
    return text::writtenInUtf8(bytes) ? QString::fromUtf8(bytes) : text::fromWindows1252(bytes);
}

QString interpret(const ISC_STATUS* status)
{
    QStringList lines;
    const ISC_STATUS* p = status;
    char buffer[1024];
    while (fb_interpret(buffer, sizeof buffer, &p) > 0) {
        lines << engineText(QByteArrayView(buffer, qsizetype(qstrlen(buffer)))).trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

std::vector<ISC_STATUS> errorCodes(const ISC_STATUS* status)
{
    std::vector<ISC_STATUS> codes;
    const ISC_STATUS* p = status;
    while (*p != isc_arg_end) {
        const ISC_STATUS type = *p++;
        if (type == isc_arg_gds) {
            codes.push_back(*p++);
        } else if (type == isc_arg_cstring) {
            p += 2;
        } else if (type == isc_arg_warning) {
            break;
        } else {
            ++p;
        }
    }
    return codes;
}

// The engine could not open the file because it is not there (the operating system's "no such
// file" carried in the status, as the server's own machine answered it).
bool noSuchFile(const ISC_STATUS* status)
{
    const ISC_STATUS* p = status;
    while (*p != isc_arg_end) {
        const ISC_STATUS type = *p++;
        if (type == isc_arg_unix && *p == ENOENT) {
            return true;
        }
        if (type == isc_arg_win32 && (*p == 2 || *p == 3)) {   // file or path not found
            return true;
        }
        // A server passes its machine's error on as text (its system may not be ours).
        if (type == isc_arg_interpreted && *p != 0) {
            const QString texto = QString::fromLocal8Bit(reinterpret_cast<const char*>(*p)).trimmed();
            if (texto == QLatin1String("No such file or directory")
                || texto.startsWith(QLatin1String("The system cannot find the file specified"))
                || texto.startsWith(QLatin1String("The system cannot find the path specified"))) {
                return true;
            }
        }
        if (type == isc_arg_cstring) {
            p += 2;
        } else if (type == isc_arg_warning) {
            break;
        } else {
            ++p;
        }
    }
    return false;
}

bool hasCode(const std::vector<ISC_STATUS>& codes, ISC_STATUS code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

ErrorKind kindOf(const std::vector<ISC_STATUS>& codes, ErrorKind fallback)
{
    if (hasCode(codes, isc_unique_key_violation) || hasCode(codes, isc_no_dup)) {
        return ErrorKind::KeyViolation;
    }
    if (hasCode(codes, isc_foreign_key)) {
        return ErrorKind::LookupError;
    }
    if (hasCode(codes, isc_lock_conflict) || hasCode(codes, isc_update_conflict)
        || hasCode(codes, isc_deadlock) || hasCode(codes, isc_lock_timeout)) {
        return ErrorKind::RecordLocked;
    }
    if (hasCode(codes, isc_dsql_relation_err) || hasCode(codes, isc_gennotdef)) {
        return ErrorKind::NotFound;
    }
    return fallback;
}

// The text arguments the engine gave with `code` (e.g. the operation and the file of an I/O
// error, the constraint and the table of a key violation).
QStringList codeStrings(const ISC_STATUS* status, ISC_STATUS code)
{
    const ISC_STATUS* p = status;
    while (*p != isc_arg_end) {
        const ISC_STATUS type = *p++;
        if (type == isc_arg_gds && *p == code) {
            ++p;
            QStringList strings;
            while (*p == isc_arg_string || *p == isc_arg_cstring) {
                if (*p == isc_arg_string) {
                    strings << engineText(QByteArrayView(reinterpret_cast<const char*>(p[1]), qsizetype(qstrlen(reinterpret_cast<const char*>(p[1])))));
                    p += 2;
                } else {
                    strings << engineText(QByteArrayView(reinterpret_cast<const char*>(p[2]), qsizetype(p[1])));
                    p += 3;
                }
            }
            return strings;
        }
        if (type == isc_arg_cstring) {
            p += 2;
        } else if (type == isc_arg_warning) {
            break;
        } else {
            ++p;
        }
    }
    return {};
}

// The file named by the engine's I/O error ("I/O error during <operation> for file <name>").
QString ioErrorFile(const ISC_STATUS* status)
{
    const QStringList strings = codeStrings(status, isc_io_error);
    return strings.size() >= 2 ? strings.at(1) : QString();
}

// The column a value of a failed INSERT or UPDATE was written to, when the engine refused the
// value for its length or its range (the engine's status names no column: it is found from the
// statement and the values bound, see refusedColumn()).
struct RefusedColumn
{
    QString table;
    QString column;
    int maxChars = 0;   // the column's length, for a text too long

    bool known() const { return !column.isEmpty(); }
};

// The engine refused a text longer than its column (or cast) allows.
bool isTruncation(const std::vector<ISC_STATUS>& codes)
{
    return hasCode(codes, isc_string_truncation) || hasCode(codes, isc_trunc_limits);
}

// The engine refused a number beyond what its column (or the calculation) can hold.
bool isOverflow(const std::vector<ISC_STATUS>& codes)
{
    return hasCode(codes, isc_numeric_out_of_range) || hasCode(codes, isc_exception_integer_overflow)
           || hasCode(codes, isc_exception_float_overflow);
}

// The text users see for the engine errors they meet in daily work, in Portuguese; the engine's
// own (English) text goes to the log. Other errors keep the engine's text.
QString userText(const ISC_STATUS* status, const RefusedColumn& refused = {})
{
    const QString technical = interpret(status);
    const auto codes = errorCodes(status);
    QString text;
    if (hasCode(codes, isc_login)) {
        // Where the password comes from is the program's to say (see ErrorKind::LoginRefused).
        text = QStringLiteral("O servidor do banco de dados recusou o usuário ou a senha.");
    } else if (hasCode(codes, isc_network_error) || hasCode(codes, isc_net_connect_err)
               || hasCode(codes, isc_net_connect_listen_err) || hasCode(codes, isc_net_lookup_err)
               || hasCode(codes, isc_net_read_err) || hasCode(codes, isc_net_write_err) || hasCode(codes, isc_conn_lost)
               || hasCode(codes, isc_lost_db_connection) || hasCode(codes, isc_net_server_shutdown)) {
        text = QStringLiteral("Não foi possível comunicar com o servidor do banco de dados (erro de rede). Confira "
                              "se o servidor está ligado e acessível pela rede e o nome do servidor nas configurações.");
    } else if (hasCode(codes, isc_io_error)
               && (hasCode(codes, isc_io_open_err) || hasCode(codes, isc_io_access_err))) {
        text = QStringLiteral("O arquivo do banco de dados não foi encontrado ou não pôde ser aberto: %1. Confira o "
                              "caminho do banco de dados nas configurações.")
                   .arg(ioErrorFile(status));
    } else if (hasCode(codes, isc_io_error) && hasCode(codes, isc_io_create_err)) {
        text = QStringLiteral("O arquivo do banco de dados não pôde ser criado: %1. Confira se a pasta existe e "
                              "permite gravação e se o arquivo já não existe.")
                   .arg(ioErrorFile(status));
    } else if (hasCode(codes, isc_io_error)) {
        text = QStringLiteral("Erro de leitura ou gravação no arquivo do banco de dados: %1. Confira o disco e as "
                              "permissões do arquivo.")
                   .arg(ioErrorFile(status));
    } else if (hasCode(codes, isc_unavailable) || hasCode(codes, isc_shutdown) || hasCode(codes, isc_bad_db_format)) {
        text = QStringLiteral("O banco de dados não está disponível (desligado ou em manutenção, ou o arquivo não é "
                              "um banco de dados válido).");
    } else if (hasCode(codes, isc_unique_key_violation)) {
        // Checked before the lock conflicts, in the order the error's kind is chosen.
        const QStringList args = codeStrings(status, isc_unique_key_violation);
        text = QStringLiteral("Já existe um registro com a mesma chave na tabela %1 (restrição %2).")
                   .arg(args.value(1), args.value(0));
    } else if (hasCode(codes, isc_no_dup)) {
        text = QStringLiteral("Já existe um registro com o mesmo valor no índice único %1.")
                   .arg(codeStrings(status, isc_no_dup).value(0));
    } else if (hasCode(codes, isc_foreign_key)) {
        const QStringList args = codeStrings(status, isc_foreign_key);
        text = hasCode(codes, isc_foreign_key_references_present)
                   ? QStringLiteral("O registro não pode ser apagado nem alterado: outros registros se referem a ele "
                                    "(restrição %1 da tabela %2).")
                   : QStringLiteral("O valor informado não existe na tabela de onde deve vir (restrição %1 da "
                                    "tabela %2).");
        text = text.arg(args.value(0), args.value(1));
    } else if (hasCode(codes, isc_lock_conflict) || hasCode(codes, isc_update_conflict) || hasCode(codes, isc_deadlock)
               || hasCode(codes, isc_lock_timeout)) {
        text = QStringLiteral("O registro está sendo alterado em outra estação (conflito de bloqueio). Tente de novo "
                              "em instantes.");
    } else if (isTruncation(codes)) {
        text = refused.known()
                   ? QStringLiteral("Valor maior que o tamanho da coluna %1 da tabela %2 (máximo de %3 caracteres).")
                         .arg(refused.column, refused.table)
                         .arg(refused.maxChars)
                   : QStringLiteral("Valor maior que o tamanho da coluna ou do campo que o recebe.");
    } else if (isOverflow(codes)) {
        text = refused.known()
                   ? QStringLiteral("Valor numérico fora da faixa aceita pela coluna %1 da tabela %2.")
                         .arg(refused.column, refused.table)
                   : QStringLiteral("Valor numérico fora da faixa aceita pelo banco de dados (estouro numérico).");
    } else if (hasCode(codes, isc_exception_integer_divide_by_zero)
               || hasCode(codes, isc_exception_float_divide_by_zero)) {
        text = QStringLiteral("Divisão por zero em um cálculo do banco de dados.");
    } else if (hasCode(codes, isc_date_range_exceeded) || hasCode(codes, isc_datetime_range_exceeded)
               || hasCode(codes, isc_time_range_exceeded)) {
        text = QStringLiteral("Data ou hora fora da faixa aceita pelo banco de dados.");
    } else if (hasCode(codes, isc_convert_error)) {
        text = QStringLiteral("O valor \"%1\" não pôde ser convertido para o tipo esperado pelo banco de dados.")
                   .arg(codeStrings(status, isc_convert_error).value(0));
    } else if (hasCode(codes, isc_transliteration_failed) || hasCode(codes, isc_malformed_string)) {
        text = QStringLiteral("O texto contém caracteres que o banco de dados não aceita.");
    } else if (hasCode(codes, isc_arith_except)) {
        text = QStringLiteral("Erro aritmético no banco de dados: valor numérico fora da faixa ou texto maior que o "
                              "tamanho da coluna.");
    }
    if (text.isEmpty()) {
        return technical;
    }
    qWarning("Firebird: %s", qPrintable(technical));
    return text;
}

[[noreturn]] void raise(Status& status, const QString& sql, ErrorKind fallback = ErrorKind::Other,
                        const RefusedColumn& refused = {})
{
    const auto codes = errorCodes(status.vector);
    throw DbError(kindOf(codes, fallback), userText(status.vector, refused), sql, int(isc_sqlcode(status.vector)));
}

void check(Status& status, const QString& sql, ErrorKind fallback = ErrorKind::Other)
{
    if (status.failed()) {
        raise(status, sql, fallback);
    }
}

// Engine text is WIN1252 on this attachment; the statement text too.
QByteArray encode(const QString& textValue)
{
    return text::toWindows1252(textValue);
}

QString decodeText(const char* data, int length, bool trimRight)
{
    if (trimRight) {
        while (length > 0 && data[length - 1] == ' ') {
            --length;
        }
    }
    return text::fromWindows1252(QByteArrayView(data, length));
}

int bytesPerChar(int charsetId)
{
    switch (charsetId & 0xFF) {
    case 3:   // UNICODE_FSS
        return 3;
    case 4:   // UTF8
    case 69:  // GB18030
        return 4;
    default:
        return 1;
    }
}

bool isScaledInteger(int baseType)
{
    return baseType == SQL_SHORT || baseType == SQL_LONG || baseType == SQL_INT64;
}

FieldType scaledType(int scale)
{
    return scale >= -4 ? FieldType::Currency : FieldType::Float;
}

ColumnInfo describeColumn(const XSQLVAR& var)
{
    ColumnInfo info;
    info.name = QString::fromUtf8(var.aliasname, var.aliasname_length);
    info.required = (var.sqltype & 1) == 0;
    const int base = var.sqltype & ~1;
    if (isScaledInteger(base)) {
        info.scale = -var.sqlscale;
    }
    switch (base) {
    case SQL_TEXT:
    case SQL_VARYING:
        info.type = FieldType::String;
        info.size = var.sqllen / bytesPerChar(var.sqlsubtype);
        break;
    case SQL_SHORT:
        info.type = var.sqlscale < 0 ? scaledType(var.sqlscale) : FieldType::SmallInt;
        info.precision = 4;
        break;
    case SQL_LONG:
        info.type = var.sqlscale < 0 ? scaledType(var.sqlscale) : FieldType::Integer;
        info.precision = 9;
        break;
    case SQL_INT64:
        info.type = var.sqlscale < 0 ? scaledType(var.sqlscale) : FieldType::LargeInt;
        info.precision = 18;
        break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        info.type = FieldType::Float;
        break;
    case SQL_TYPE_DATE:
        info.type = FieldType::Date;
        break;
    case SQL_TYPE_TIME:
        info.type = FieldType::Time;
        break;
    case SQL_TIMESTAMP:
        info.type = FieldType::DateTime;
        break;
    case SQL_BLOB:
        info.type = var.sqlsubtype == 1 ? FieldType::Memo : FieldType::Blob;
        break;
    case SQL_BOOLEAN:
        info.type = FieldType::Boolean;
        break;
    default:
        info.type = FieldType::Unknown;
        break;
    }
    return info;
}

// Declared types as RDB$FIELDS keeps them.
ColumnInfo declaredColumn(const QString& name, int fieldType, int subType, int charLength, int precision,
                          int scale, bool required)
{
    ColumnInfo info;
    info.name = name;
    info.required = required;
    switch (fieldType) {
    case 7:
    case 8:
    case 16:
        info.scale = -scale;
        if (scale < 0) {
            info.type = scaledType(scale);
            info.precision = precision;
        } else {
            info.type = fieldType == 7 ? FieldType::SmallInt
                      : fieldType == 8 ? FieldType::Integer
                                       : FieldType::LargeInt;
            info.precision = fieldType == 7 ? 4 : fieldType == 8 ? 9 : 18;
        }
        break;
    case 10:
    case 27:
        info.type = FieldType::Float;
        break;
    case 12:
        info.type = FieldType::Date;
        break;
    case 13:
        info.type = FieldType::Time;
        break;
    case 35:
        info.type = FieldType::DateTime;
        break;
    case 14:
    case 37:
    case 40:
        info.type = FieldType::String;
        info.size = charLength;
        break;
    case 261:
        info.type = subType == 1 ? FieldType::Memo : FieldType::Blob;
        break;
    case 23:
        info.type = FieldType::Boolean;
        break;
    default:
        info.type = FieldType::Unknown;
        break;
    }
    return info;
}

// An XSQLDA with a buffer per variable.
class Sqlda
{
public:
    Sqlda() { resize(1); }
    ~Sqlda() { std::free(m_da); }
    Sqlda(const Sqlda&) = delete;
    Sqlda& operator=(const Sqlda&) = delete;

    XSQLDA* get() { return m_da; }
    int count() const { return m_da->sqld; }
    XSQLVAR& var(int i) { return m_da->sqlvar[i]; }
    const XSQLVAR& described(int i) const { return m_described[size_t(i)]; }

    void resize(int n)
    {
        std::free(m_da);
        m_da = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(n)));
        m_da->version = SQLDA_VERSION1;
        m_da->sqln = short(n);
    }

    bool needsMore() const { return m_da->sqld > m_da->sqln; }

    // Gives every described variable a buffer and a null indicator; remembers the description.
    void allocate()
    {
        const int n = m_da->sqld;
        m_buffers.assign(size_t(n), {});
        m_indicators.assign(size_t(n), 0);
        m_described.assign(m_da->sqlvar, m_da->sqlvar + n);
        for (int i = 0; i < n; ++i) {
            XSQLVAR& v = m_da->sqlvar[i];
            size_t size = size_t(v.sqllen) + ((v.sqltype & ~1) == SQL_VARYING ? sizeof(short) : 0);
            m_buffers[size_t(i)].resize(std::max<size_t>(size, 8));
            v.sqldata = m_buffers[size_t(i)].data();
            v.sqlind = &m_indicators[size_t(i)];
        }
    }

    // Restores variable i to its description and answers a buffer of at least `size` bytes.
    char* reset(int i, size_t size)
    {
        XSQLVAR& v = m_da->sqlvar[i];
        const XSQLVAR& d = m_described[size_t(i)];
        v.sqltype = short(d.sqltype | 1);
        v.sqlscale = d.sqlscale;
        v.sqlsubtype = d.sqlsubtype;
        v.sqllen = d.sqllen;
        auto& buffer = m_buffers[size_t(i)];
        if (buffer.size() < size) {
            buffer.resize(size);
        }
        v.sqldata = buffer.data();
        v.sqlind = &m_indicators[size_t(i)];
        m_indicators[size_t(i)] = 0;
        return buffer.data();
    }

private:
    XSQLDA* m_da = nullptr;
    std::vector<std::vector<char>> m_buffers;
    std::vector<short> m_indicators;
    std::vector<XSQLVAR> m_described;
};

} // namespace

// --- statement --------------------------------------------------------------------------------

struct FbStatement
{
    isc_stmt_handle handle = 0;
    QString sourceSql;        // as the caller wrote it (named parameters)
    QString sql;              // with "?" marks
    QStringList parameterNames;
    int type = 0;             // isc_info_sql_stmt_*
    Sqlda in;
    Sqlda out;
    QList<ColumnInfo> columns;
    bool busy = false;
    bool cursorOpen = false;
    bool dropWhenReleased = false;

    bool isSelect() const { return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd; }
};

// --- connection internals ----------------------------------------------------------------------

namespace {

// How long a lock moved into the open transaction waits for a station that looked at the row in
// the instant it was let go.
constexpr int MoveWaitMs = 2000;

void callCommitHook(FbConnection::CommitPoint point);

} // namespace

class FbConnection::Impl
{
public:
    explicit Impl(const Settings& s) : settings(s) {}
    ~Impl();

    struct Lease
    {
        FbStatement* statement = nullptr;
        std::unique_ptr<FbStatement> owned;
    };

    void attach();
    Lease acquire(const QString& sql);
    void prepare(FbStatement& statement);
    void release(Lease& lease);
    void dropStatement(FbStatement& statement);
    void dropIdleStatements();

    isc_tr_handle startTransaction(bool write);
    void commitTransaction(isc_tr_handle& tr, const QString& sql);
    void rollbackTransaction(isc_tr_handle& tr);
    isc_tr_handle& readTransaction();

    void bind(FbStatement& st, const QVariantList& values, isc_tr_handle& tr);
    void bindValue(Sqlda& in, int i, const QVariant& value, isc_tr_handle& tr, const QString& sql);
    QVariantList readRow(FbStatement& st, isc_tr_handle& tr);
    QVariant readValue(XSQLVAR& var, isc_tr_handle& tr, const QString& sql);
    QByteArray readBlob(ISC_QUAD* id, isc_tr_handle& tr, const QString& sql);
    ISC_QUAD writeBlob(const QByteArray& bytes, isc_tr_handle& tr, const QString& sql);
    qint64 rowsAffected(FbStatement& st);
    void closeCursor(FbStatement& st);

    // Executes a prepared statement in tr; for statements that answer one row (procedures,
    // RETURNING) the row is read into `row`.
    void run(FbStatement& st, const QVariantList& values, isc_tr_handle& tr, QVariantList* row);
    // Runs a statement to its end in a transaction of its own (or the open one, or `in` when
    // given), answering every row.
    QList<QVariantList> runAll(const QString& sql, const Params& params, QList<ColumnInfo>* columns,
                               isc_tr_handle* in = nullptr);

    // The statement that takes a row's lock: "SELECT 1 FROM t WHERE <key> WITH LOCK".
    struct LockStatement
    {
        QString table;
        QString sql;
        Params params;
        // "SELECT RDB$RECORD_VERSION FROM t WHERE <key>": the transaction that made the row as it
        // stands, to tell whether another station wrote it while it was let go.
        QString versionSql;
    };
    // A row locked by this connection: the transaction that holds the lock (SELECT ... WITH
    // LOCK), and whether the row's write ran in it.
    struct RowLock
    {
        isc_tr_handle tr = 0;
        bool wrote = false;
        // Taken inside the open transaction (tr is userTr): it ends with it, not on unlock.
        bool inUser = false;
        // Taken before the open transaction began and moved into it by the row's write: when the
        // transaction ends before the row is let go (its post failed), the lock is taken again in
        // a transaction of its own.
        bool moved = false;
        LockStatement statement;
        // The row as this station left it when the lock moved (its record version): taken again
        // only while it is so.
        qint64 version = 0;
        // Let go and not taken again (another station took or wrote the row meanwhile): the edit
        // writes nothing more, it can only be cancelled.
        bool lost = false;
    };
    // The record version of the row, as transaction tr sees it.
    qint64 versionIn(isc_tr_handle& tr, const LockStatement& statement);
    // Takes the lock again in a transaction of its own, when the row is still as this station
    // left it (version); else the lock is lost.
    void holdAgain(const QString& key, const LockStatement& statement, qint64 version);
    // Runs the lock statement in tr. A row another transaction holds is tried again every few
    // milliseconds while `wait` lasts (no wait: refused at once), then refused as RecordLocked;
    // a row that is gone raises NotFound.
    void lockIn(isc_tr_handle& tr, const LockStatement& statement, const std::function<QDeadlineTimer()>& wait);
    // The open transaction's wait for rows other stations hold: lockWaitMs from its first
    // conflict on, shared by every lock the transaction takes.
    QDeadlineTimer userWait();
    // Moves a lock held in a transaction of its own into the open transaction, where the row's
    // write then runs: one transaction stores the whole operation.
    void moveIntoUser(const QString& key);
    // The open transaction has ended: its locks go, and those moved into it whose rows are still
    // held are taken again in transactions of their own.
    // committed: the record versions the commit left on the moved rows.
    void endUserTransaction(const std::unordered_map<QString, qint64>* committed = nullptr);
    RowLock* findLock(const QString& key);
    // Ends every row lock (connection closing).
    void dropLocks();

    Settings settings;
    EngineTraits traits;
    isc_db_handle db = 0;
    isc_tr_handle readTr = 0;
    isc_tr_handle userTr = 0;
    int depth = 0;
    quint64 userSerial = 0;   // changes each time an explicit transaction ends
    std::unordered_map<QString, std::unique_ptr<FbStatement>> cache;
    // The catalogue as read by tableColumns()/primaryKey(), by the table name asked; DDL run on
    // this connection empties it.
    std::unordered_map<QString, QList<ColumnInfo>> columnsOf;
    std::unordered_map<QString, QStringList> keyOf;
    std::unordered_map<QString, RowLock> rowLocks;
    // How long a lock taken inside a transaction waits for another station (setLockWaitMs).
    int lockWaitMs = 0;
    std::optional<QDeadlineTimer> userWaitUntil;
    // The open transaction stores a row whose lock it took over (the commit hook's moment).
    bool userCarriesMoved = false;
};

FbConnection::Impl::RowLock* FbConnection::Impl::findLock(const QString& key)
{
    const auto found = rowLocks.find(key);
    return found == rowLocks.end() ? nullptr : &found->second;
}

void FbConnection::Impl::dropLocks()
{
    for (auto& [key, lock] : rowLocks) {
        if (!lock.inUser) {
            rollbackTransaction(lock.tr);
        }
    }
    rowLocks.clear();
}

FbConnection::Impl::~Impl()
{
    dropLocks();
    Status status;
    for (auto& [sql, st] : cache) {
        if (st->handle) {
            isc_dsql_free_statement(status.data(), &st->handle, DSQL_drop);
        }
    }
    cache.clear();
    if (userTr) {
        isc_rollback_transaction(status.data(), &userTr);
    }
    if (readTr) {
        isc_commit_transaction(status.data(), &readTr);
    }
    if (db) {
        isc_detach_database(status.data(), &db);
    }
}

namespace {

// On SIGINT and SIGTERM the client library ends every attachment of the process from a thread of
// its own. A program that ends itself the orderly way on those signals (it has its own handler
// when it first attaches) would then find its connections gone while its data modules still
// roll back and close them; the library is told to leave them to the program.
int keepAttachmentsOnSignal(const int reason, const int, void*)
{
    return reason == fb_shutrsn_signal ? 1 : 0;
}

void leaveSignalsToTheProgram()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current = {};
        if (::sigaction(SIGTERM, nullptr, &current) != 0 || current.sa_handler == SIG_DFL
            || current.sa_handler == SIG_IGN) {
            return;
        }
        ISC_STATUS_ARRAY status = {};
        fb_shutdown_callback(status, keepAttachmentsOnSignal, fb_shut_confirmation, nullptr);
    });
}

} // namespace

void FbConnection::Impl::attach()
{
    leaveSignalsToTheProgram();
    QByteArray dpb;
    auto add = [&dpb](char item, const QByteArray& value) {
        dpb.append(item);
        dpb.append(char(std::min<qsizetype>(value.size(), 255)));
        dpb.append(value.left(255));
    };
    dpb.append(char(isc_dpb_version1));
    add(isc_dpb_user_name, settings.user.toUtf8());
    if (!settings.password.isEmpty()) {
        add(isc_dpb_password, settings.password.toUtf8());
    }
    add(isc_dpb_lc_ctype, "WIN1252");
    dpb.append(char(isc_dpb_sql_dialect));
    dpb.append(char(4));
    const ISC_LONG dialect = Dialect;
    dpb.append(reinterpret_cast<const char*>(&dialect), 4);

    const QString target = settings.server.isEmpty() ? settings.database
                                                     : settings.server + QLatin1Char(':') + settings.database;
    const QByteArray path = target.toLocal8Bit();
    Status status;
    isc_attach_database(status.data(), 0, path.constData(), &db, short(dpb.size()), dpb.constData());
    if (status.failed()) {
        db = 0;
        const auto codes = errorCodes(status.vector);
        const ErrorKind kind = hasCode(codes, isc_login)                                  ? ErrorKind::LoginRefused
            : hasCode(codes, isc_io_error) && hasCode(codes, isc_io_open_err) && noSuchFile(status.vector) ? ErrorKind::NotFound
                                                                                           : ErrorKind::Connection;
        throw DbError(kind, userText(status.vector), QString(), int(isc_sqlcode(status.vector)));
    }
}

isc_tr_handle FbConnection::Impl::startTransaction(bool write)
{
    static const char writeTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                    isc_tpb_rec_version, isc_tpb_nowait};
    static const char readTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                   isc_tpb_rec_version, isc_tpb_nowait};
    isc_tr_handle tr = 0;
    Status status;
    const char* tpb = write ? writeTpb : readTpb;
    const int tpbLength = write ? int(sizeof writeTpb) : int(sizeof readTpb);
    isc_start_transaction(status.data(), &tr, short(1), &db, tpbLength, tpb);
    if (status.failed()) {
        raise(status, QString(), ErrorKind::Connection);
    }
    return tr;
}

void FbConnection::Impl::commitTransaction(isc_tr_handle& tr, const QString& sql)
{
    Status status;
    isc_commit_transaction(status.data(), &tr);
    if (status.failed()) {
        rollbackTransaction(tr);
        raise(status, sql);
    }
    tr = 0;
}

void FbConnection::Impl::rollbackTransaction(isc_tr_handle& tr)
{
    if (!tr) {
        return;
    }
    Status status;
    isc_rollback_transaction(status.data(), &tr);
    tr = 0;
}

isc_tr_handle& FbConnection::Impl::readTransaction()
{
    if (!readTr) {
        readTr = startTransaction(false);
    }
    return readTr;
}

void FbConnection::Impl::lockIn(isc_tr_handle& tr, const LockStatement& statement,
                                const std::function<QDeadlineTimer()>& wait)
{
    std::optional<QDeadlineTimer> until;
    for (;;) {
        QList<QVariantList> rows;
        try {
            rows = runAll(statement.sql, statement.params, nullptr, &tr);
        } catch (const DbError& error) {
            if (error.kind() != ErrorKind::RecordLocked) {
                throw;
            }
            // A failed statement leaves its transaction as it was: the lock is simply asked again.
            if (!until) {
                until = wait();
            }
            if (!until->hasExpired()) {
                QThread::msleep(quint64(std::clamp<qint64>(until->remainingTime(), 1, 20)));
                continue;
            }
            throw DbError(ErrorKind::RecordLocked,
                          QStringLiteral("Registro bloqueado por outro usuário (%1)").arg(statement.table), statement.sql,
                          error.engineCode());
        }
        if (rows.isEmpty()) {
            throw DbError(ErrorKind::NotFound,
                          QStringLiteral("O registro da tabela %1 foi excluído por outro usuário.").arg(statement.table),
                          statement.sql);
        }
        return;
    }
}

QDeadlineTimer FbConnection::Impl::userWait()
{
    if (!userWaitUntil) {
        userWaitUntil = QDeadlineTimer(std::max(0, lockWaitMs));
    }
    return *userWaitUntil;
}

qint64 FbConnection::Impl::versionIn(isc_tr_handle& tr, const LockStatement& statement)
{
    const QList<QVariantList> rows = runAll(statement.versionSql, statement.params, nullptr, &tr);
    return rows.isEmpty() || rows.first().isEmpty() ? -1 : rows.first().first().toLongLong();
}

void FbConnection::Impl::holdAgain(const QString& key, const LockStatement& statement, qint64 version)
{
    RowLock lock;
    lock.statement = statement;
    lock.version = version;
    isc_tr_handle tr = 0;
    try {
        tr = startTransaction(true);
        lockIn(tr, statement, [] { return QDeadlineTimer(0); });
        // Read by another transaction: the version last stored, not this lock's.
        if (versionIn(readTransaction(), statement) != version) {
            throw DbError(ErrorKind::RecordLocked, QString());
        }
        lock.tr = tr;
    } catch (...) {
        rollbackTransaction(tr);
        lock.lost = true;
    }
    rowLocks.insert_or_assign(key, std::move(lock));
}

void FbConnection::Impl::moveIntoUser(const QString& key)
{
    RowLock& lock = rowLocks.at(key);
    const LockStatement statement = lock.statement;
    // A write made under the lock before the transaction began stands on its own, as any write
    // made outside a transaction. The row as it is left: read by the lock's transaction after its
    // write, by another one (the last stored version, not the lock's) when nothing was written.
    qint64 left = 0;
    if (lock.wrote) {
        left = versionIn(lock.tr, statement);
        commitTransaction(lock.tr, QString());
    } else {
        left = versionIn(readTransaction(), statement);
        rollbackTransaction(lock.tr);
    }
    lock.tr = 0;
    lock.wrote = false;
    lock.version = left;
    callCommitHook(CommitPoint::Handover);
    try {
        // Let go an instant ago: only a station that looks at the row this very moment can hold
        // it, and not for long. A station that wrote it meanwhile is never overwritten.
        lockIn(userTr, statement, [this] { return QDeadlineTimer(std::max(lockWaitMs, MoveWaitMs)); });
        if (versionIn(readTransaction(), statement) != left) {
            throw DbError(ErrorKind::RecordLocked,
                          QStringLiteral("O registro da tabela %1 foi alterado por outro usuário.").arg(statement.table),
                          statement.sql);
        }
    } catch (...) {
        // Not moved: held again as before when it still is as left, else the edit is lost.
        holdAgain(key, statement, left);
        throw;
    }
    lock.tr = userTr;
    lock.inUser = true;
    lock.moved = true;
    userCarriesMoved = true;
}

void FbConnection::Impl::endUserTransaction(const std::unordered_map<QString, qint64>* committed)
{
    userWaitUntil.reset();
    userCarriesMoved = false;
    struct Again
    {
        QString key;
        LockStatement statement;
        qint64 version;
    };
    std::vector<Again> again;
    for (auto it = rowLocks.begin(); it != rowLocks.end();) {
        if (!it->second.inUser) {
            ++it;
            continue;
        }
        if (it->second.moved) {
            qint64 version = it->second.version;
            if (committed != nullptr && committed->count(it->first) != 0) {
                version = committed->at(it->first);
            }
            again.push_back({it->first, it->second.statement, version});
        }
        it = rowLocks.erase(it);
    }
    // Taken by another station meanwhile, or written by it: the edit is lost.
    for (const Again& row : again) {
        holdAgain(row.key, row.statement, row.version);
    }
}

void FbConnection::Impl::prepare(FbStatement& st)
{
    Status status;
    isc_tr_handle& tr = userTr ? userTr : readTransaction();
    const QByteArray bytes = encode(st.sql);
    isc_dsql_prepare(status.data(), &tr, &st.handle, 0, bytes.constData(), Dialect, st.out.get());
    check(status, st.sourceSql);
    if (st.out.needsMore()) {
        const int n = st.out.count();
        st.out.resize(n);
        isc_dsql_describe(status.data(), &st.handle, Dialect, st.out.get());
        check(status, st.sourceSql);
    }
    st.out.allocate();
    isc_dsql_describe_bind(status.data(), &st.handle, Dialect, st.in.get());
    check(status, st.sourceSql);
    if (st.in.needsMore()) {
        const int n = st.in.count();
        st.in.resize(n);
        isc_dsql_describe_bind(status.data(), &st.handle, Dialect, st.in.get());
        check(status, st.sourceSql);
    }
    st.in.allocate();

    char item = isc_info_sql_stmt_type;
    char info[16] = {};
    isc_dsql_sql_info(status.data(), &st.handle, 1, &item, sizeof info, info);
    check(status, st.sourceSql);
    if (info[0] == isc_info_sql_stmt_type) {
        const short len = short(isc_vax_integer(info + 1, 2));
        st.type = int(isc_vax_integer(info + 3, len));
    }
    for (int i = 0; i < st.out.count(); ++i) {
        st.columns << describeColumn(st.out.var(i));
    }
}

FbConnection::Impl::Lease FbConnection::Impl::acquire(const QString& sql)
{
    Lease lease;
    auto found = cache.find(sql);
    if (found != cache.end() && !found->second->busy) {
        lease.statement = found->second.get();
        lease.statement->busy = true;
        return lease;
    }

    auto st = std::make_unique<FbStatement>();
    st->sourceSql = sql;
    const auto converted = SqlText::convertNamedParams(sql);
    st->sql = converted.sql;
    st->parameterNames = converted.parameterNames;

    Status status;
    isc_dsql_allocate_statement(status.data(), &db, &st->handle);
    check(status, sql);
    try {
        prepare(*st);
    } catch (...) {
        dropStatement(*st);
        throw;
    }
    st->busy = true;
    if (st->type == isc_info_sql_stmt_ddl) {
        // Idle prepared statements keep the tables they read in use; DDL must not find them.
        dropIdleStatements();
        columnsOf.clear();
        keyOf.clear();
        lease.owned = std::move(st);
        lease.statement = lease.owned.get();
        return lease;
    }
    if (found != cache.end()) {
        lease.owned = std::move(st);
        lease.statement = lease.owned.get();
        return lease;
    }
    if (cache.size() >= MaxCachedStatements) {
        dropIdleStatements();
    }
    lease.statement = st.get();
    cache.emplace(sql, std::move(st));
    return lease;
}

void FbConnection::Impl::closeCursor(FbStatement& st)
{
    if (st.cursorOpen) {
        Status ignored;
        isc_dsql_free_statement(ignored.data(), &st.handle, DSQL_close);
        st.cursorOpen = false;
    }
}

void FbConnection::Impl::dropStatement(FbStatement& st)
{
    if (st.handle && db) {
        Status ignored;
        isc_dsql_free_statement(ignored.data(), &st.handle, DSQL_drop);
    }
    st.handle = 0;
}

void FbConnection::Impl::release(Lease& lease)
{
    FbStatement* st = lease.statement;
    if (!st) {
        return;
    }
    closeCursor(*st);
    st->busy = false;
    if (lease.owned) {
        dropStatement(*lease.owned);
        lease.owned.reset();
    } else if (st->dropWhenReleased) {
        dropStatement(*st);
        cache.erase(st->sourceSql);
    }
    lease.statement = nullptr;
}

void FbConnection::Impl::dropIdleStatements()
{
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second->busy) {
            it->second->dropWhenReleased = true;
            ++it;
        } else {
            dropStatement(*it->second);
            it = cache.erase(it);
        }
    }
}

void FbConnection::Impl::bind(FbStatement& st, const QVariantList& values, isc_tr_handle& tr)
{
    for (int i = 0; i < st.in.count(); ++i) {
        bindValue(st.in, i, i < values.size() ? values.at(i) : QVariant(), tr, st.sourceSql);
    }
}

void FbConnection::Impl::bindValue(Sqlda& in, int i, const QVariant& value, isc_tr_handle& tr,
                                   const QString& sql)
{
    const XSQLVAR& described = in.described(i);
    const int base = described.sqltype & ~1;
    XSQLVAR& var = in.var(i);

    if (value.isNull() || !value.isValid()) {
        in.reset(i, 8);
        *var.sqlind = -1;
        return;
    }

    auto setText = [&](const QByteArray& bytes, short charset) {
        char* data = in.reset(i, size_t(bytes.size()) + sizeof(short));
        const short length = short(std::min<qsizetype>(bytes.size(), 32765));
        std::memcpy(data, &length, sizeof length);
        std::memcpy(data + sizeof length, bytes.constData(), size_t(length));
        var.sqltype = SQL_VARYING | 1;
        var.sqllen = length;
        var.sqlsubtype = charset;
        var.sqlscale = 0;
    };
    auto setInt64 = [&](qint64 number, short scale) {
        char* data = in.reset(i, 8);
        std::memcpy(data, &number, 8);
        var.sqltype = SQL_INT64 | 1;
        var.sqllen = 8;
        var.sqlscale = scale;
        var.sqlsubtype = 0;
    };
    auto setPlain = [&](short type, const void* raw, short size) {
        char* data = in.reset(i, size_t(size));
        std::memcpy(data, raw, size_t(size));
        var.sqltype = short(type | 1);
        var.sqllen = size;
        var.sqlscale = 0;
        var.sqlsubtype = 0;
    };

    if (base == SQL_BLOB) {
        const QByteArray bytes = value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                                                                          : encode(value.toString());
        const ISC_QUAD id = writeBlob(bytes, tr, sql);
        char* data = in.reset(i, sizeof id);
        std::memcpy(data, &id, sizeof id);
        return;
    }

    const short textCharset = (base == SQL_TEXT || base == SQL_VARYING) ? described.sqlsubtype : 0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        if (base == SQL_BOOLEAN) {
            const FB_BOOLEAN b = value.toBool() ? FB_TRUE : FB_FALSE;
            setPlain(SQL_BOOLEAN, &b, 1);
        } else {
            setInt64(value.toBool() ? 1 : 0, 0);
        }
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        setInt64(value.toLongLong(), 0);
        return;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max())) {
            // Beyond any column's integer: given as it is, for the engine to refuse.
            const double d = double(value.toULongLong());
            setPlain(SQL_DOUBLE, &d, 8);
        } else {
            setInt64(qint64(value.toULongLong()), 0);
        }
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        if (isScaledInteger(base) && described.sqlscale < 0
            && std::fabs(value.toDouble() * std::pow(10.0, -described.sqlscale)) < 9.2e18) {
            // Exact decimal: the value rounded to the column's scale, as the engine stores it.
            // (A value beyond 64 bits at that scale goes as it is, for the engine to refuse.)
            const double factor = std::pow(10.0, -described.sqlscale);
            setInt64(std::llround(value.toDouble() * factor), described.sqlscale);
        } else {
            const double d = value.toDouble();
            setPlain(SQL_DOUBLE, &d, 8);
        }
        return;
    case QMetaType::QDate: {
        const ISC_DATE d = ISC_DATE(baseDate().daysTo(value.toDate()));
        setPlain(SQL_TYPE_DATE, &d, sizeof d);
        return;
    }
    case QMetaType::QTime: {
        const ISC_TIME t = ISC_TIME(value.toTime().msecsSinceStartOfDay()) * 10;
        setPlain(SQL_TYPE_TIME, &t, sizeof t);
        return;
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        ISC_TIMESTAMP ts;
        ts.timestamp_date = ISC_DATE(baseDate().daysTo(dt.date()));
        ts.timestamp_time = ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10;
        setPlain(SQL_TIMESTAMP, &ts, sizeof ts);
        return;
    }
    case QMetaType::QByteArray:
        setText(value.toByteArray(), textCharset == OctetsCharsetId ? short(OctetsCharsetId) : short(0));
        return;
    default:
        if (value.typeId() >= QMetaType::User && base != SQL_TEXT && base != SQL_VARYING
            && value.canConvert<double>()) {
            bindValue(in, i, QVariant(value.toDouble()), tr, sql);
            return;
        }
        setText(encode(value.toString()), textCharset ? textCharset : short(WinCharsetId));
        return;
    }
}

ISC_QUAD FbConnection::Impl::writeBlob(const QByteArray& bytes, isc_tr_handle& tr, const QString& sql)
{
    ISC_QUAD id{};
    isc_blob_handle blob = 0;
    Status status;
    isc_create_blob2(status.data(), &db, &tr, &blob, &id, 0, nullptr);
    check(status, sql);
    constexpr qsizetype chunk = 32000;
    for (qsizetype offset = 0; offset < bytes.size(); offset += chunk) {
        const qsizetype n = std::min(chunk, bytes.size() - offset);
        isc_put_segment(status.data(), &blob, (unsigned short)n, bytes.constData() + offset);
        if (status.failed()) {
            Status ignored;
            isc_cancel_blob(ignored.data(), &blob);
            raise(status, sql);
        }
    }
    isc_close_blob(status.data(), &blob);
    check(status, sql);
    return id;
}

QByteArray FbConnection::Impl::readBlob(ISC_QUAD* id, isc_tr_handle& tr, const QString& sql)
{
    isc_blob_handle blob = 0;
    Status status;
    isc_open_blob2(status.data(), &db, &tr, &blob, id, 0, nullptr);
    check(status, sql);
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        unsigned short got = 0;
        const ISC_STATUS rc = isc_get_segment(status.data(), &blob, &got, sizeof buffer, buffer);
        if (rc == 0 || status.vector[1] == isc_segment) {
            bytes.append(buffer, got);
            continue;
        }
        if (status.vector[1] == isc_segstr_eof) {
            break;
        }
        Status ignored;
        isc_close_blob(ignored.data(), &blob);
        raise(status, sql);
    }
    isc_close_blob(status.data(), &blob);
    return bytes;
}

QVariant FbConnection::Impl::readValue(XSQLVAR& var, isc_tr_handle& tr, const QString& sql)
{
    if ((var.sqltype & 1) && *var.sqlind < 0) {
        return {};
    }
    const char* data = var.sqldata;
    auto scaled = [&var](qint64 raw) -> QVariant {
        if (var.sqlscale < 0) {
            return double(raw) / std::pow(10.0, -var.sqlscale);
        }
        return raw;
    };
    switch (var.sqltype & ~1) {
    case SQL_VARYING: {
        short length = 0;
        std::memcpy(&length, data, sizeof length);
        return decodeText(data + sizeof length, length, false);
    }
    case SQL_TEXT:
        return decodeText(data, var.sqllen, (var.sqlsubtype & 0xFF) != OctetsCharsetId);
    case SQL_SHORT: {
        short v = 0;
        std::memcpy(&v, data, sizeof v);
        return var.sqlscale < 0 ? scaled(v) : QVariant(int(v));
    }
    case SQL_LONG: {
        ISC_LONG v = 0;
        std::memcpy(&v, data, sizeof v);
        return var.sqlscale < 0 ? scaled(v) : QVariant(int(v));
    }
    case SQL_INT64: {
        ISC_INT64 v = 0;
        std::memcpy(&v, data, sizeof v);
        return var.sqlscale < 0 ? scaled(v) : QVariant(qlonglong(v));
    }
    case SQL_FLOAT: {
        float v = 0;
        std::memcpy(&v, data, sizeof v);
        return double(v);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double v = 0;
        std::memcpy(&v, data, sizeof v);
        return v;
    }
    case SQL_TYPE_DATE: {
        ISC_DATE v = 0;
        std::memcpy(&v, data, sizeof v);
        return baseDate().addDays(v);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME v = 0;
        std::memcpy(&v, data, sizeof v);
        return QTime::fromMSecsSinceStartOfDay(int(v / 10));
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP v{};
        std::memcpy(&v, data, sizeof v);
        return QDateTime(baseDate().addDays(v.timestamp_date),
                         QTime::fromMSecsSinceStartOfDay(int(v.timestamp_time / 10)));
    }
    case SQL_BLOB: {
        ISC_QUAD id{};
        std::memcpy(&id, data, sizeof id);
        const QByteArray bytes = readBlob(&id, tr, sql);
        if (var.sqlsubtype == 1) {
            return text::fromWindows1252(bytes);
        }
        return bytes;
    }
    case SQL_BOOLEAN:
        return bool(*reinterpret_cast<const FB_BOOLEAN*>(data));
    default:
        return {};
    }
}

QVariantList FbConnection::Impl::readRow(FbStatement& st, isc_tr_handle& tr)
{
    QVariantList row;
    row.reserve(st.out.count());
    for (int i = 0; i < st.out.count(); ++i) {
        row << readValue(st.out.var(i), tr, st.sourceSql);
    }
    return row;
}

qint64 FbConnection::Impl::rowsAffected(FbStatement& st)
{
    char item = isc_info_sql_records;
    char info[64] = {};
    Status status;
    isc_dsql_sql_info(status.data(), &st.handle, 1, &item, sizeof info, info);
    if (status.failed() || info[0] != isc_info_sql_records) {
        return 0;
    }
    qint64 total = 0;
    const char* p = info + 3;
    while (p < info + sizeof info && *p != isc_info_end) {
        const char type = *p++;
        const short len = short(isc_vax_integer(p, 2));
        p += 2;
        const qint64 value = isc_vax_integer(p, len);
        p += len;
        if (type == isc_info_req_insert_count || type == isc_info_req_update_count
            || type == isc_info_req_delete_count) {
            total += value;
        }
    }
    return total;
}

namespace {

// An identifier as the engine knows it: unquoted names in upper case.
QString engineName(const SqlText::Token& t)
{
    return t.kind == SqlText::TokenKind::QuotedIdentifier ? SqlText::unquoteIdentifier(t.text) : t.text.toUpper();
}

bool isName(const SqlText::Token& t)
{
    return t.kind == SqlText::TokenKind::Word || t.kind == SqlText::TokenKind::QuotedIdentifier;
}

// The table an INSERT (or UPDATE OR INSERT) or an UPDATE writes to and, for each "?" of the
// statement, the column it is the whole value of (empty for a mark inside an expression, in a
// WHERE, or in any other statement).
struct WrittenColumns
{
    QString table;
    QStringList byMark;
};

WrittenColumns writtenColumns(const QString& positionalSql)
{
    std::vector<SqlText::Token> t;
    for (SqlText::Token& token : SqlText::tokenize(positionalSql)) {
        if (token.isSignificant()) {
            t.push_back(std::move(token));
        }
    }
    const SqlText::Token none{SqlText::TokenKind::Whitespace, {}};
    auto at = [&](size_t i) -> const SqlText::Token& { return i < t.size() ? t[i] : none; };
    // The mark number of each "?" token.
    std::vector<int> markAt(t.size(), -1);
    int marks = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].isSymbol(u"?")) {
            markAt[i] = marks++;
        }
    }
    WrittenColumns written;
    written.byMark = QStringList(marks, QString());
    // The last name of "a.b" ending just before `end`.
    auto qualifiedName = [&](size_t from, size_t end) -> QString {
        return end > from && isName(at(end - 1)) ? engineName(at(end - 1)) : QString();
    };
    // A lone "?" from `from` to `end`: its mark, else -1.
    auto loneMark = [&](size_t from, size_t end) { return end == from + 1 ? markAt[from] : -1; };

    const bool insert = at(0).isKeyword(u"INSERT") || (at(0).isKeyword(u"UPDATE") && at(1).isKeyword(u"OR"));
    if (insert) {
        size_t k = 0;
        while (k < t.size() && !at(k).isKeyword(u"INTO")) {
            ++k;
        }
        if (!isName(at(k + 1))) {
            return written;
        }
        written.table = engineName(at(k + 1));
        k += 2;
        while (k < t.size() && !at(k).isSymbol(u"(")) {
            ++k;
        }
        // The column list, then the VALUES list, each item at depth 1.
        QStringList columns;
        size_t start = ++k;
        for (; k < t.size() && !at(k).isSymbol(u")"); ++k) {
            if (at(k).isSymbol(u",")) {
                columns << qualifiedName(start, k);
                start = k + 1;
            }
        }
        columns << qualifiedName(start, k);
        if (!at(k + 1).isKeyword(u"VALUES") || !at(k + 2).isSymbol(u"(")) {
            return written;
        }
        k += 3;
        start = k;
        int depth = 0;
        int item = 0;
        for (; k < t.size(); ++k) {
            const bool close = at(k).isSymbol(u")");
            if (at(k).isSymbol(u"(")) {
                ++depth;
            } else if (close && depth > 0) {
                --depth;
            } else if (depth == 0 && (close || at(k).isSymbol(u","))) {
                const int mark = loneMark(start, k);
                if (mark >= 0 && item < columns.size()) {
                    written.byMark[mark] = columns.at(item);
                }
                ++item;
                start = k + 1;
                if (close) {
                    break;
                }
            }
        }
        return written;
    }
    if (at(0).isKeyword(u"UPDATE") && isName(at(1))) {
        written.table = engineName(at(1));
        size_t k = 2;
        while (k < t.size() && !at(k).isKeyword(u"SET")) {
            ++k;
        }
        // "column = value" items at depth 0, up to the clause that ends the SET list.
        size_t start = ++k;
        int depth = 0;
        for (; k <= t.size(); ++k) {
            const bool end = k == t.size()
                             || (depth == 0
                                 && (at(k).isKeyword(u"WHERE") || at(k).isKeyword(u"RETURNING")
                                     || at(k).isKeyword(u"ROWS") || at(k).isKeyword(u"PLAN")
                                     || at(k).isKeyword(u"ORDER")));
            if (!end && at(k).isSymbol(u"(")) {
                ++depth;
            } else if (!end && at(k).isSymbol(u")")) {
                --depth;
            } else if (end || (depth == 0 && at(k).isSymbol(u","))) {
                size_t equals = start;
                while (equals < k && !at(equals).isSymbol(u"=")) {
                    ++equals;
                }
                const int mark = equals < k ? loneMark(equals + 1, k) : -1;
                if (mark >= 0) {
                    written.byMark[mark] = qualifiedName(start, equals);
                }
                start = k + 1;
                if (end) {
                    break;
                }
            }
        }
    }
    return written;
}

// Whether a value bound to `described` is beyond it: a text longer than its length, a number
// beyond what its type holds (at its scale). Sets the length of a text's column.
bool exceeds(const XSQLVAR& described, const QVariant& value, bool truncation, int* maxChars)
{
    if (value.isNull() || !value.isValid()) {
        return false;
    }
    const int base = described.sqltype & ~1;
    if (truncation) {
        if (base != SQL_TEXT && base != SQL_VARYING) {
            return false;
        }
        // Blanks at the end are cut by the engine without complaint.
        qsizetype length = 0;
        if (value.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = value.toByteArray();
            length = bytes.size();
            while (length > 0 && bytes.at(length - 1) == ' ') {
                --length;
            }
        } else {
            const QString textValue = value.toString();
            length = textValue.size();
            while (length > 0 && textValue.at(length - 1) == u' ') {
                --length;
            }
        }
        *maxChars = described.sqllen / bytesPerChar(described.sqlsubtype);
        return length > *maxChars;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) {
        return false;
    }
    switch (base) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const double stored = std::round(number * std::pow(10.0, -described.sqlscale));
        const double limit = base == SQL_SHORT ? 32768.0 : base == SQL_LONG ? 2147483648.0 : 9223372036854775808.0;
        return stored >= limit || stored < -limit;
    }
    case SQL_FLOAT:
        return std::fabs(number) > double(std::numeric_limits<float>::max());
    default:
        return false;
    }
}

// The column of the value the engine refused for its length or range, when the statement is an
// INSERT or UPDATE and the value was bound whole to one of its columns; empty otherwise.
RefusedColumn refusedColumn(const FbStatement& st, const QVariantList& values, const std::vector<ISC_STATUS>& codes)
{
    const bool truncation = isTruncation(codes);
    if (!truncation && !isOverflow(codes)) {
        return {};
    }
    WrittenColumns written;
    bool parsed = false;
    for (int i = 0; i < st.in.count() && i < values.size(); ++i) {
        int maxChars = 0;
        if (!exceeds(st.in.described(i), values.at(i), truncation, &maxChars)) {
            continue;
        }
        if (!parsed) {
            written = writtenColumns(st.sql);
            parsed = true;
        }
        const QString column = written.byMark.value(i);
        if (!column.isEmpty()) {
            return RefusedColumn{written.table, column, maxChars};
        }
    }
    return {};
}

} // namespace

void FbConnection::Impl::run(FbStatement& st, const QVariantList& values, isc_tr_handle& tr, QVariantList* row)
{
    bind(st, values, tr);
    Status status;
    XSQLDA* in = st.in.count() > 0 ? st.in.get() : nullptr;
    const bool singleton = st.type == isc_info_sql_stmt_exec_procedure && st.out.count() > 0;
    if (singleton) {
        isc_dsql_execute2(status.data(), &tr, &st.handle, Dialect, in, st.out.get());
    } else {
        isc_dsql_execute(status.data(), &tr, &st.handle, Dialect, in);
    }
    if (status.failed()) {
        raise(status, st.sourceSql, ErrorKind::Other, refusedColumn(st, values, errorCodes(status.vector)));
    }
    if (st.isSelect()) {
        st.cursorOpen = true;
    }
    if (singleton && row) {
        *row = readRow(st, tr);
    }
}

QList<QVariantList> FbConnection::Impl::runAll(const QString& sql, const Params& params, QList<ColumnInfo>* columns,
                                               isc_tr_handle* in)
{
    Lease lease = acquire(sql);
    FbStatement& st = *lease.statement;
    const bool own = !in && !userTr;
    isc_tr_handle started = own ? startTransaction(true) : 0;
    isc_tr_handle& tr = in ? *in : (own ? started : userTr);
    QList<QVariantList> rows;
    try {
        const QVariantList values = SqlText::bindOrder(st.parameterNames, params, sql);
        QVariantList row;
        run(st, values, tr, &row);
        if (st.isSelect()) {
            Status status;
            for (;;) {
                const ISC_STATUS rc = isc_dsql_fetch(status.data(), &st.handle, Dialect, st.out.get());
                if (rc == 100) {
                    break;
                }
                check(status, sql);
                rows << readRow(st, tr);
            }
        } else if (!row.isEmpty()) {
            rows << row;
        }
        if (columns) {
            *columns = st.columns;
        }
        release(lease);
        if (own) {
            commitTransaction(tr, sql);
        }
    } catch (...) {
        release(lease);
        if (own) {
            rollbackTransaction(tr);
        }
        throw;
    }
    return rows;
}

// --- result sets ---------------------------------------------------------------------------------

namespace {

// Rows already read (statements that write and answer rows).
class BufferedResultSet : public ResultSet
{
public:
    BufferedResultSet(QList<ColumnInfo> columns, QList<QVariantList> rows)
        : m_columns(std::move(columns)), m_rows(std::move(rows))
    {
    }
    const QList<ColumnInfo>& columns() const override { return m_columns; }
    bool next() override { return ++m_index < m_rows.size(); }
    QVariant value(int column) const override
    {
        return m_index >= 0 && m_index < m_rows.size() ? m_rows.at(m_index).value(column) : QVariant();
    }

private:
    QList<ColumnInfo> m_columns;
    QList<QVariantList> m_rows;
    qsizetype m_index = -1;
};

} // namespace

// A cursor fetched row by row, in the shared read transaction or the explicit one.
class FbCursor : public ResultSet
{
public:
    FbCursor(std::shared_ptr<FbConnection::Impl> impl, FbConnection::Impl::Lease lease, bool inUserTransaction)
        : m_impl(std::move(impl))
        , m_lease(std::move(lease))
        , m_inUser(inUserTransaction)
        , m_serial(m_impl->userSerial)
    {
    }
    ~FbCursor() override { finish(); }

    const QList<ColumnInfo>& columns() const override { return m_lease.statement ? m_lease.statement->columns : m_columns; }

    bool next() override
    {
        if (!m_lease.statement) {
            return false;
        }
        if (m_inUser && (m_impl->userSerial != m_serial || !m_impl->userTr)) {
            finish();
            throw DbError(ErrorKind::BadState, QStringLiteral("A consulta foi encerrada com o fim da transação."));
        }
        FbStatement& st = *m_lease.statement;
        isc_tr_handle& tr = m_inUser ? m_impl->userTr : m_impl->readTr;
        Status status;
        const ISC_STATUS rc = isc_dsql_fetch(status.data(), &st.handle, Dialect, st.out.get());
        if (rc == 100) {
            finish();
            return false;
        }
        if (status.failed()) {
            const QString sql = st.sourceSql;
            finish();
            raise(status, sql);
        }
        try {
            m_row = m_impl->readRow(st, tr);
        } catch (...) {
            finish();
            throw;
        }
        return true;
    }

    QVariant value(int column) const override { return m_row.value(column); }

private:
    void finish()
    {
        if (m_lease.statement) {
            m_columns = m_lease.statement->columns;
            m_impl->release(m_lease);
        }
    }

    std::shared_ptr<FbConnection::Impl> m_impl;
    FbConnection::Impl::Lease m_lease;
    bool m_inUser;
    quint64 m_serial;
    QList<ColumnInfo> m_columns;
    QVariantList m_row;
};

// --- FbConnection -----------------------------------------------------------------------------

FbConnection::FbConnection(const Settings& settings)
    : m_impl(std::make_shared<Impl>(settings))
{
    m_impl->traits.rowIdExpression.clear();
    m_impl->traits.supportsRowValues = false;
    m_impl->traits.limitAfterStatement = false;
    m_impl->traits.prefixSearchNeedsStartingWith = true;
    m_impl->attach();
}

FbConnection::~FbConnection()
{
    m_impl->dropLocks();
    if (m_impl->userTr) {
        m_impl->rollbackTransaction(m_impl->userTr);
        m_impl->depth = 0;
        ++m_impl->userSerial;
    }
}

const FbConnection::Settings& FbConnection::settings() const
{
    return m_impl->settings;
}

const EngineTraits& FbConnection::traits() const
{
    return m_impl->traits;
}

std::unique_ptr<ResultSet> FbConnection::select(const QString& sql, const Params& params)
{
    Impl& d = *m_impl;
    Impl::Lease lease = d.acquire(sql);
    FbStatement& st = *lease.statement;
    if (st.type != isc_info_sql_stmt_select) {
        d.release(lease);
        QList<ColumnInfo> columns;
        auto rows = d.runAll(sql, params, &columns);
        return std::make_unique<BufferedResultSet>(std::move(columns), std::move(rows));
    }
    const bool inUser = d.userTr != 0;
    try {
        const QVariantList values = SqlText::bindOrder(st.parameterNames, params, sql);
        d.run(st, values, inUser ? d.userTr : d.readTransaction(), nullptr);
    } catch (...) {
        d.release(lease);
        throw;
    }
    return std::make_unique<FbCursor>(m_impl, std::move(lease), inUser);
}

qint64 FbConnection::execute(const QString& sql, const Params& params)
{
    Impl& d = *m_impl;
    Impl::Lease lease = d.acquire(sql);
    FbStatement& st = *lease.statement;
    const bool own = !d.userTr;
    isc_tr_handle tr = own ? d.startTransaction(true) : d.userTr;
    qint64 count = 0;
    try {
        const QVariantList values = SqlText::bindOrder(st.parameterNames, params, sql);
        d.run(st, values, tr, nullptr);
        count = d.rowsAffected(st);
        d.release(lease);
        if (own) {
            d.commitTransaction(tr, sql);
        }
    } catch (...) {
        d.release(lease);
        if (own) {
            d.rollbackTransaction(tr);
        }
        throw;
    }
    return count;
}

void FbConnection::executeImmediate(const QString& sql)
{
    Impl& d = *m_impl;
    d.dropIdleStatements();
    d.columnsOf.clear();
    d.keyOf.clear();
    const bool own = !d.userTr;
    isc_tr_handle tr = own ? d.startTransaction(true) : d.userTr;
    const QByteArray bytes = encode(sql);
    Status status;
    isc_dsql_execute_immediate(status.data(), &d.db, &tr, 0, bytes.constData(), Dialect, nullptr);
    if (status.failed()) {
        if (own) {
            d.rollbackTransaction(tr);
        }
        raise(status, sql);
    }
    if (own) {
        d.commitTransaction(tr, sql);
    }
}

void FbConnection::beginTransaction()
{
    Impl& d = *m_impl;
    if (d.depth == 0) {
        d.userTr = d.startTransaction(true);
        d.userWaitUntil.reset();
        d.userCarriesMoved = false;
    }
    ++d.depth;
}

namespace {

std::function<void(FbConnection::CommitPoint)>& commitHook()
{
    static std::function<void(FbConnection::CommitPoint)> hook;
    return hook;
}

void callCommitHook(FbConnection::CommitPoint point)
{
    if (commitHook()) {
        commitHook()(point);
    }
}

} // namespace

void FbConnection::setCommitHook(std::function<void(CommitPoint)> hook)
{
    commitHook() = std::move(hook);
}

void FbConnection::commit()
{
    Impl& d = *m_impl;
    if (d.depth == 0) {
        throw DbError(ErrorKind::BadState, QStringLiteral("Não há transação aberta para confirmar."));
    }
    if (--d.depth > 0) {
        return;
    }
    ++d.userSerial;
    // One transaction holds the whole operation, the writes of rows locked before it began
    // included: it lands whole or not at all, whenever the program dies.
    const bool carries = d.userCarriesMoved;
    // The rows moved into the transaction as its commit will leave them.
    std::unordered_map<QString, qint64> committed;
    if (carries) {
        for (const auto& [key, lock] : d.rowLocks) {
            if (lock.moved) {
                committed.emplace(key, d.versionIn(d.userTr, lock.statement));
            }
        }
        callCommitHook(CommitPoint::Before);
    }
    try {
        d.commitTransaction(d.userTr, QString());
    } catch (...) {
        d.rollbackTransaction(d.userTr);
        d.endUserTransaction();
        notifyRolledBack();
        throw;
    }
    d.endUserTransaction(&committed);
    if (carries) {
        callCommitHook(CommitPoint::After);
    }
}

void FbConnection::rollback()
{
    Impl& d = *m_impl;
    if (d.depth == 0) {
        return;
    }
    d.depth = 0;
    ++d.userSerial;
    d.rollbackTransaction(d.userTr);
    d.endUserTransaction();
    notifyRolledBack();
}

bool FbConnection::inTransaction() const
{
    return m_impl->depth > 0;
}

namespace {

// Unquoted names are stored in upper case; a quoted one keeps its case.
QStringList candidateNames(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.startsWith(QLatin1Char('"'))) {
        return {SqlText::unquoteIdentifier(trimmed)};
    }
    const QString upper = trimmed.toUpper();
    return upper == trimmed ? QStringList{upper} : QStringList{upper, trimmed};
}

} // namespace

QList<ColumnInfo> FbConnection::tableColumns(const QString& table)
{
    static const QString sql = QStringLiteral(
        "SELECT RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, F.RDB$FIELD_SUB_TYPE, F.RDB$CHARACTER_LENGTH, "
        "F.RDB$FIELD_PRECISION, F.RDB$FIELD_SCALE, COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = :pTable ORDER BY RF.RDB$FIELD_POSITION");
    if (const auto found = m_impl->columnsOf.find(table); found != m_impl->columnsOf.end()) {
        return found->second;
    }
    for (const QString& name : candidateNames(table)) {
        QList<ColumnInfo> columns;
        auto rs = select(sql, {{QStringLiteral("pTable"), name}});
        while (rs->next()) {
            columns << declaredColumn(rs->value(0).toString().trimmed(), rs->value(1).toInt(), rs->value(2).toInt(),
                                      rs->value(3).toInt(), rs->value(4).toInt(), rs->value(5).toInt(),
                                      rs->value(6).toInt() != 0);
        }
        if (!columns.isEmpty()) {
            m_impl->columnsOf.emplace(table, columns);
            return columns;
        }
    }
    throw DbError(ErrorKind::NotFound, QStringLiteral("Tabela não encontrada: %1").arg(table));
}

QStringList FbConnection::primaryKey(const QString& table)
{
    static const QString sql = QStringLiteral(
        "SELECT S.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS C "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
        "WHERE C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND C.RDB$RELATION_NAME = :pTable "
        "ORDER BY S.RDB$FIELD_POSITION");
    if (const auto found = m_impl->keyOf.find(table); found != m_impl->keyOf.end()) {
        return found->second;
    }
    QStringList key;
    for (const QString& name : candidateNames(table)) {
        auto rs = select(sql, {{QStringLiteral("pTable"), name}});
        while (rs->next()) {
            key << rs->value(0).toString().trimmed();
        }
        if (!key.isEmpty()) {
            break;
        }
    }
    // A table without a key is remembered as such only once its columns were found.
    if (!key.isEmpty() || m_impl->columnsOf.count(table) > 0) {
        m_impl->keyOf.emplace(table, key);
    }
    return key;
}

bool FbConnection::tableExists(const QString& table)
{
    static const QString sql =
        QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :pTable");
    for (const QString& name : candidateNames(table)) {
        if (select(sql, {{QStringLiteral("pTable"), name}})->next()) {
            return true;
        }
    }
    return false;
}

QString FbConnection::quoteIdentifier(const QString& name) const
{
    static const QRegularExpression regular(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
    if (regular.match(name).hasMatch()) {
        return QLatin1Char('"') + name.toUpper() + QLatin1Char('"');
    }
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString FbConnection::qualifiedTableName(const QString& table) const
{
    return quoteIdentifier(table);
}

namespace {

QVariantList rowIdValues(const QVariant& rowId)
{
    return rowId.metaType() == QMetaType::fromType<QVariantList>() ? rowId.toList() : QVariantList{rowId};
}

QString rowLockKey(const QString& table, const QVariant& rowId)
{
    QStringList parts{table.trimmed().toUpper()};
    for (const QVariant& value : rowIdValues(rowId)) {
        parts << (value.isNull() ? QStringLiteral("\x01null") : value.toString());
    }
    return parts.join(QChar(0x1f));
}

} // namespace

void FbConnection::lockRow(const QString& table, const QVariant& rowId)
{
    Impl& d = *m_impl;
    const QString key = rowLockKey(table, rowId);
    if (d.findLock(key) != nullptr) {
        return;
    }
    // The row is named as Table names it: by the primary key, else by every column.
    QStringList columns = primaryKey(table);
    if (columns.isEmpty()) {
        for (const ColumnInfo& column : tableColumns(table)) {
            columns << column.name;
        }
    }
    const QVariantList values = rowIdValues(rowId);
    if (values.size() != columns.size()) {
        throw DbError(ErrorKind::BadState,
                      QStringLiteral("Identificação de registro inválida para a tabela %1.").arg(table));
    }
    QStringList parts;
    Impl::LockStatement statement;
    statement.table = table;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString column = quoteIdentifier(columns[i]);
        if (values[i].isNull()) {
            parts << column + QStringLiteral(" IS NULL");
        } else {
            const QString name = QStringLiteral("pK%1").arg(i + 1);
            parts << column + QStringLiteral(" = :") + name;
            statement.params.insert(name, values[i]);
        }
    }
    statement.sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 WITH LOCK")
                        .arg(qualifiedTableName(table), parts.join(QStringLiteral(" AND ")));
    statement.versionSql = QStringLiteral("SELECT RDB$RECORD_VERSION FROM %1 WHERE %2")
                               .arg(qualifiedTableName(table), parts.join(QStringLiteral(" AND ")));
    Impl::RowLock lock;
    lock.statement = statement;
    if (d.depth > 0) {
        // Inside an open transaction the lock is taken in it: a row the transaction itself wrote
        // (a row it inserted a moment ago) is then no conflict, and the row's write lands or goes
        // with the rest of the transaction. The lock holds until the transaction ends. A row
        // another station holds is waited for (setLockWaitMs).
        d.lockIn(d.userTr, statement, [&d] { return d.userWait(); });
        lock.tr = d.userTr;
        lock.inUser = true;
        d.rowLocks.emplace(key, std::move(lock));
        return;
    }
    // A lock of its own, taken at once (NO WAIT): the transaction lives until the row's edit
    // ends, and the row's write runs in it (executeOnRow).
    isc_tr_handle tr = d.startTransaction(true);
    try {
        d.lockIn(tr, statement, [] { return QDeadlineTimer(0); });
    } catch (...) {
        d.rollbackTransaction(tr);
        throw;
    }
    lock.tr = tr;
    d.rowLocks.emplace(key, std::move(lock));
}

void FbConnection::unlockRow(const QString& table, const QVariant& rowId)
{
    Impl& d = *m_impl;
    const auto found = d.rowLocks.find(rowLockKey(table, rowId));
    if (found == d.rowLocks.end()) {
        return;
    }
    Impl::RowLock lock = found->second;
    d.rowLocks.erase(found);
    if (lock.inUser || lock.lost) {
        return;
    }
    if (!lock.wrote) {
        d.rollbackTransaction(lock.tr);
    } else {
        // Written outside any transaction (a write inside one moves the lock into it).
        d.commitTransaction(lock.tr, QString());
    }
}

qint64 FbConnection::executeOnRow(const QString& table, const QVariant& rowId, const QString& sql,
                                  const Params& params)
{
    Impl& d = *m_impl;
    const QString key = rowLockKey(table, rowId);
    Impl::RowLock* lock = d.findLock(key);
    if (lock == nullptr) {
        return executeNative(sql, params);
    }
    if (lock->lost) {
        throw DbError(ErrorKind::RecordLocked,
                      QStringLiteral("O registro da tabela %1 foi alterado ou está em uso por outro usuário.").arg(table),
                      sql);
    }
    if (!lock->inUser && d.userTr) {
        // Locked before the open transaction began: the write joins the transaction, lock and
        // all, instead of committing apart from it.
        d.moveIntoUser(key);
        lock = d.findLock(key);
    }
    Impl::Lease lease = d.acquire(sql);
    FbStatement& st = *lease.statement;
    qint64 count = 0;
    try {
        const QVariantList values = SqlText::bindOrder(st.parameterNames, params, sql);
        d.run(st, values, lock->tr, nullptr);
        count = d.rowsAffected(st);
    } catch (...) {
        d.release(lease);
        throw;
    }
    d.release(lease);
    lock->wrote = true;
    return count;
}

std::unique_ptr<ResultSet> FbConnection::selectOnRow(const QString& table, const QVariant& rowId,
                                                     const QString& sql, const Params& params)
{
    Impl& d = *m_impl;
    Impl::RowLock* lock = d.findLock(rowLockKey(table, rowId));
    if (lock == nullptr || lock->lost) {
        return selectNative(sql, params);
    }
    QList<ColumnInfo> columns;
    auto rows = d.runAll(sql, params, &columns, &lock->tr);
    return std::make_unique<BufferedResultSet>(std::move(columns), std::move(rows));
}

void FbConnection::setLockWaitMs(int ms)
{
    m_impl->lockWaitMs = std::max(0, ms);
}

int FbConnection::lockWaitMs() const
{
    return m_impl->lockWaitMs;
}

int FbConnection::lockedRowCount() const
{
    return int(m_impl->rowLocks.size());
}

QVariant FbConnection::nextGeneratorValue(const QString& generator, int step)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    if (!identifier.match(generator).hasMatch()) {
        throw DbError(ErrorKind::Other, QStringLiteral("Nome de gerador inválido: \"%1\"").arg(generator));
    }
    const QString sql = QStringLiteral("SELECT GEN_ID(%1, CAST(:pStep AS BIGINT)) FROM RDB$DATABASE").arg(quoteIdentifier(generator));
    const auto rows = m_impl->runAll(sql, {{QStringLiteral("pStep"), step}}, nullptr);
    if (rows.isEmpty() || rows.first().isEmpty()) {
        throw DbError(ErrorKind::Other, QStringLiteral("O gerador %1 não respondeu.").arg(generator), sql);
    }
    return QVariant(rows.first().first().toLongLong());
}

int FbConnection::cachedStatementCount() const
{
    return int(m_impl->cache.size());
}

QList<qint64> FbConnection::transactionsInLimbo()
{
    Impl& d = *m_impl;
    if (!d.db) {
        throw DbError(ErrorKind::Connection, QStringLiteral("Sem conexão com o Banco de Dados"));
    }
    // The engine lists one item per transaction in limbo; a list too long for the buffer ends with
    // isc_info_truncated and is asked again with a larger one.
    static const char items[] = {isc_info_limbo, isc_info_end};
    for (int size = 4096;; size *= 4) {
        std::vector<char> buffer(size_t(size), 0);
        Status status;
        isc_database_info(status.data(), &d.db, short(sizeof items), items, short(std::min(size, 32767)), buffer.data());
        check(status, QString(), ErrorKind::Connection);
        QList<qint64> numbers;
        bool truncated = false;
        const char* p = buffer.data();
        const char* const end = p + std::min(size, 32767);
        while (p + 3 <= end && *p != isc_info_end) {
            const char item = *p++;
            if (item == isc_info_truncated) {
                truncated = true;
                break;
            }
            const int length = int(isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(p), 2));
            p += 2;
            if (length < 0 || p + length > end) {
                truncated = true;
                break;
            }
            if (item == isc_info_limbo) {
                numbers.append(qint64(isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(p), short(length))));
            } else if (item == isc_info_error) {
                throw DbError(ErrorKind::Other, QStringLiteral("O banco de dados não informou as transações pendentes."));
            }
            p += length;
        }
        if (!truncated || size >= 32767) {
            return numbers;
        }
    }
}

void FbConnection::rollBackTransactionInLimbo(qint64 number)
{
    Impl& d = *m_impl;
    if (!d.db) {
        throw DbError(ErrorKind::Connection, QStringLiteral("Sem conexão com o Banco de Dados"));
    }
    // The number as the engine takes it: 4 bytes while it fits, else 8, least significant first.
    char id[8];
    const short length = number <= std::numeric_limits<qint32>::max() ? 4 : 8;
    for (int i = 0; i < length; ++i) {
        id[i] = char((quint64(number) >> (8 * i)) & 0xff);
    }
    isc_tr_handle tr = 0;
    Status status;
    isc_reconnect_transaction(status.data(), &d.db, &tr, length, id);
    check(status, QString(), ErrorKind::Other);
    Status rolled;
    isc_rollback_transaction(rolled.data(), &tr);
    check(rolled, QString(), ErrorKind::Other);
}

// --- database creation ---------------------------------------------------------------------------

QString FbConnection::createDatabaseStatement(const CreateOptions& options)
{
    auto quoted = [](QString value) {
        value.replace(QLatin1Char('\''), QLatin1String("''"));
        return QLatin1Char('\'') + value + QLatin1Char('\'');
    };
    // The value of a quoted line parameter, '' undone.
    auto literal = [](const QString& raw) {
        QString value = raw.mid(1, raw.size() - 2);
        value.replace(QLatin1String("''"), QLatin1String("'"));
        return value;
    };
    static const QRegularExpression quotedLine(
        QStringLiteral("^(USER|PASSWORD|SET\\s+NAMES)\\s+('(?:[^']|'')*')$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression numberLine(
        QStringLiteral("^(PAGE_SIZE|LENGTH)\\s*=?\\s*(\\d{1,10})(?:\\s+PAGES?)?$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression charsetLine(
        QStringLiteral("^DEFAULT\\s+CHARACTER\\s+SET\\s+([A-Za-z][A-Za-z0-9_]*)(?:\\s+COLLATION\\s+([A-Za-z][A-Za-z0-9_]*))?$"),
        QRegularExpression::CaseInsensitiveOption);

    if (options.database.trimmed().isEmpty()) {
        throw DbError(ErrorKind::Other, QStringLiteral("O caminho do banco de dados não foi informado."));
    }
    const QString target = options.server.isEmpty() ? options.database
                                                    : options.server + QLatin1Char(':') + options.database;
    QString sql = QStringLiteral("CREATE DATABASE ") + quoted(target);
    for (const QString& rawLine : options.lines) {
        // Trimmed, not simplified: a password keeps the spaces it was typed with.
        const QString line = rawLine.trimmed();
        if (line.isEmpty()) {
            continue;
        }
        if (const auto m = quotedLine.match(line); m.hasMatch()) {
            const QString keyword = m.captured(1).toUpper().simplified();
            sql += QLatin1Char(' ') + keyword + QLatin1Char(' ') + quoted(literal(m.captured(2)));
        } else if (const auto m = numberLine.match(line); m.hasMatch()) {
            sql += QLatin1Char(' ') + m.captured(1).toUpper() + QLatin1Char(' ') + m.captured(2);
        } else if (const auto m = charsetLine.match(line); m.hasMatch()) {
            sql += QStringLiteral(" DEFAULT CHARACTER SET ") + m.captured(1).toUpper();
            if (!m.captured(2).isEmpty()) {
                sql += QStringLiteral(" COLLATION ") + m.captured(2).toUpper();
            }
        } else {
            throw DbError(ErrorKind::Other,
                          QStringLiteral("Parâmetro de criação do banco de dados não reconhecido: %1")
                              .arg(line.section(QLatin1Char(' '), 0, 0)));
        }
    }
    return sql;
}

void FbConnection::dropDatabase()
{
    Impl& d = *m_impl;
    if (!d.db) {
        throw DbError(ErrorKind::Connection, QStringLiteral("Sem conexão com o Banco de Dados"));
    }
    d.dropLocks();
    Status ignored;
    for (auto& [sql, st] : d.cache) {
        if (st->handle) {
            isc_dsql_free_statement(ignored.data(), &st->handle, DSQL_drop);
        }
    }
    d.cache.clear();
    if (d.userTr) {
        isc_rollback_transaction(ignored.data(), &d.userTr);
        d.userTr = 0;
        d.depth = 0;
    }
    if (d.readTr) {
        isc_commit_transaction(ignored.data(), &d.readTr);
        d.readTr = 0;
    }
    Status status;
    isc_drop_database(status.data(), &d.db);
    if (status.failed()) {
        raise(status, QString(), ErrorKind::Connection);
    }
    d.db = 0;
}

void FbConnection::createDatabase(const CreateOptions& options)
{
    const QString sql = createDatabaseStatement(options);
    const QByteArray bytes = sql.toLocal8Bit();
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    Status status;
    isc_dsql_execute_immediate(status.data(), &db, &tr, 0, bytes.constData(), (unsigned short)options.dialect, nullptr);
    if (status.failed()) {
        // The statement holds the password; the error does not carry it.
        throw DbError(hasCode(errorCodes(status.vector), isc_login) ? ErrorKind::LoginRefused : ErrorKind::Connection,
                      userText(status.vector), QString(), int(isc_sqlcode(status.vector)));
    }
    Status ignored;
    isc_detach_database(ignored.data(), &db);
}

} // namespace db
