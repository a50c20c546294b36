#include "platform/os/IniFile.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class IniFileTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.file("Quintor.ini"); }

    void writeBytes(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray readBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    testsupport::TempDir m_dir;
};

TEST_F(IniFileTest, ReadsValuesAsWindowsDid)
{
    writeBytes("; settings of the station\r\n"
               "[DADOS]\r\n"
               "Database = /srv/dados/DBTOLM.FDB  \r\n"
               "Server=\r\n"
               ";Username=comentado\r\n"
               "Pass=\"  com aspas  \"\r\n"
               "Comando=net use X: \\\\srv\\d /user:a=b\r\n"
               "Cidade=S\xE3o Jos\xE9 \x96 A\xE7\xE3o\r\n"
               "Dup=primeiro\r\n"
               "Dup=segundo\r\n"
               "[ Email ]\r\n"
               "Host=smtp.exemplo.com.br\r\n");
    const os::IniFile ini(path());

    const struct
    {
        const char16_t* section;
        const char16_t* key;
        QString expected;
    } cases[] = {
        {u"DADOS", u"Database", "/srv/dados/DBTOLM.FDB"},
        {u"dados", u"DATABASE", "/srv/dados/DBTOLM.FDB"},
        {u"Dados", u"database", "/srv/dados/DBTOLM.FDB"},
        {u"DADOS", u"Server", ""},          // present but empty: not the default
        {u"DADOS", u"Username", "padrão"},  // commented out
        {u"DADOS", u"Password", "padrão"},  // missing key
        {u"OUTRA", u"Database", "padrão"},  // missing section
        {u"DADOS", u"Pass", "  com aspas  "},
        {u"DADOS", u"Comando", "net use X: \\\\srv\\d /user:a=b"},
        {u"DADOS", u"Cidade", "São José – Ação"},
        {u"DADOS", u"Dup", "primeiro"},
        {u"EMAIL", u"host", "smtp.exemplo.com.br"},
        {u"", u"Host", "padrão"},
        {u"EMAIL", u"", "padrão"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini.readString(c.section, c.key, "padrão"), c.expected)
            << QString::fromUtf16(c.section).toStdString() << "/" << QString::fromUtf16(c.key).toStdString();
    }
}

TEST_F(IniFileTest, MissingFileGivesTheDefaultAndReadingCreatesNothing)
{
    const os::IniFile ini(path());
    EXPECT_EQ(ini.readString(u"IMPRESSAO", u"MODO", "1"), "1");
    EXPECT_EQ(ini.readString(u"IMPRESSAO", u"MODO"), "");
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(IniFileTest, WriteChangesOnlyTheOneLine)
{
    const struct
    {
        const char* name;
        QByteArray before; // "<none>" for no file
        const char16_t* section;
        const char16_t* key;
        const char16_t* value;
        QByteArray after;
    } cases[] = {
        {"new file", "<none>", u"ULTIMO_LOGIN", u"USUCODIGO", u"7", "[ULTIMO_LOGIN]\nUSUCODIGO=7\n"},
        {"empty file", "", u"A", u"k", u"v", "[A]\nk=v\n"},
        {"value replaced, spacing kept", "[A]\nk = old  \nz=1\n", u"A", u"k", u"new", "[A]\nk = new\nz=1\n"},
        {"names matched without case", "[Dados]\nDataBase=old\n", u"DADOS", u"database", u"new",
         "[Dados]\nDataBase=new\n"},
        {"new key after the section's last key", "; top\n[A]\nx=1\n\n; about B\n[B]\ny=2\n", u"A", u"k", u"v",
         "; top\n[A]\nx=1\nk=v\n\n; about B\n[B]\ny=2\n"},
        {"new key in a section without keys", "[A]\n[B]\n", u"A", u"k", u"v", "[A]\nk=v\n[B]\n"},
        {"new section at the end", "[A]\nx=1\n", u"B", u"k", u"v", "[A]\nx=1\n\n[B]\nk=v\n"},
        {"last line without line end", "[A]\nx=1", u"A", u"k", u"v", "[A]\nx=1\nk=v\n"},
        {"CR LF kept when editing", "[A]\r\nk=1\r\n\r\n[B]\r\n", u"A", u"k", u"2", "[A]\r\nk=2\r\n\r\n[B]\r\n"},
        {"CR LF used for new lines", "[A]\r\nx=1\r\n", u"B", u"k", u"v", "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        {"commented key left alone", "[A]\nx=1\n;k=old\n", u"A", u"k", u"v", "[A]\nx=1\nk=v\n;k=old\n"},
        {"first of a repeated key", "[A]\nk=1\nk=2\n", u"A", u"k", u"v", "[A]\nk=v\nk=2\n"},
        {"key in a repeated section", "[A]\nx=1\n[B]\n[a]\nk=1\n", u"A", u"k", u"v", "[A]\nx=1\n[B]\n[a]\nk=v\n"},
        {"quoted value replaced", "[A]\nk=\"x\"\n", u"A", u"k", u"v", "[A]\nk=v\n"},
        {"empty value", "[A]\nk=1\n", u"A", u"k", u"", "[A]\nk=\n"},
        {"value with equals", "[M]\n", u"M", u"COMANDO", u"a=b=c", "[M]\nCOMANDO=a=b=c\n"},
        {"accents in Windows-1252", "[A]\n", u"A", u"k", u"Ação", "[A]\nk=A\xE7\xE3o\n"},
        {"byte-order mark before the first section", "\xEF\xBB\xBF[A]\nx=1\n", u"A", u"k", u"v",
         "\xEF\xBB\xBF[A]\nx=1\nk=v\n"},
        {"other bytes untouched", "[A]\n\xE9=\xE7\n\tx\t=\t1\ngarbage line\n", u"A", u"x", u"2",
         "[A]\n\xE9=\xE7\n\tx\t=\t2\ngarbage line\n"},
    };
    for (const auto& c : cases) {
        QFile::remove(path());
        if (c.before != "<none>") {
            writeBytes(c.before);
        }
        const os::IniFile ini(path());
        EXPECT_TRUE(ini.writeString(c.section, c.key, c.value)) << c.name;
        EXPECT_EQ(readBytes(), c.after) << c.name;
        EXPECT_EQ(ini.readString(c.section, c.key, "padrão"), QString::fromUtf16(c.value)) << c.name;
    }
}

// A file saved in UTF-8 (as every Linux editor saves it, with the mark or without) is read and
// written in UTF-8; one saved in Windows-1252 in Windows-1252; one of plain ASCII takes a new
// accented value in Windows-1252.
TEST_F(IniFileTest, ReadsAndWritesInTheEncodingTheFileWasSavedIn)
{
    const struct
    {
        const char* name;
        QByteArray before;
        QByteArray after;   // once FromName=João is written into [EMAIL]
    } cases[] = {
        {"UTF-8 without the mark",
         "[DADOS]\r\nDatabase=Dados/Base do Z\xC3\xA9 A\xC3\xA7\xC3\xA3o.FDB\r\nDropBox=/home/rep/Sincroniza\xC3\xA7\xC3\xA3o\r\n[EMAIL]\r\n",
         "[DADOS]\r\nDatabase=Dados/Base do Z\xC3\xA9 A\xC3\xA7\xC3\xA3o.FDB\r\nDropBox=/home/rep/Sincroniza\xC3\xA7\xC3\xA3o\r\n[EMAIL]\r\n"
         "FromName=Jo\xC3\xA3o\r\n"},
        {"UTF-8 with the mark",
         "\xEF\xBB\xBF[DADOS]\nDatabase=Dados/Base do Z\xC3\xA9 A\xC3\xA7\xC3\xA3o.FDB\nDropBox=/home/rep/Sincroniza\xC3\xA7\xC3\xA3o\n[EMAIL]\n",
         "\xEF\xBB\xBF[DADOS]\nDatabase=Dados/Base do Z\xC3\xA9 A\xC3\xA7\xC3\xA3o.FDB\nDropBox=/home/rep/Sincroniza\xC3\xA7\xC3\xA3o\n[EMAIL]\n"
         "FromName=Jo\xC3\xA3o\n"},
        {"Windows-1252",
         "[DADOS]\r\nDatabase=Dados/Base do Z\xE9 A\xE7\xE3o.FDB\r\nDropBox=/home/rep/Sincroniza\xE7\xE3o\r\n[EMAIL]\r\n",
         "[DADOS]\r\nDatabase=Dados/Base do Z\xE9 A\xE7\xE3o.FDB\r\nDropBox=/home/rep/Sincroniza\xE7\xE3o\r\n[EMAIL]\r\nFromName=Jo\xE3o\r\n"},
        {"UTF-8 mark, the rest ASCII",
         "\xEF\xBB\xBF[DADOS]\nDatabase=Dados/Base do Ze Acao.FDB\nDropBox=/home/rep/Sincronizacao\n[EMAIL]\n",
         "\xEF\xBB\xBF[DADOS]\nDatabase=Dados/Base do Ze Acao.FDB\nDropBox=/home/rep/Sincronizacao\n[EMAIL]\nFromName=Jo\xC3\xA3o\n"},
        {"plain ASCII",
         "[DADOS]\nDatabase=Dados/Base do Ze Acao.FDB\nDropBox=/home/rep/Sincronizacao\n[EMAIL]\n",
         "[DADOS]\nDatabase=Dados/Base do Ze Acao.FDB\nDropBox=/home/rep/Sincronizacao\n[EMAIL]\nFromName=Jo\xE3o\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(c.before);
        const os::IniFile ini(path());
        const bool ascii = !c.before.contains("\xC3") && !c.before.contains("\xE9");
        EXPECT_EQ(ini.readString(u"DADOS", u"Database"),
                  ascii ? u"Dados/Base do Ze Acao.FDB"_s : u"Dados/Base do Zé Ação.FDB"_s);
        EXPECT_EQ(ini.readString(u"DADOS", u"DropBox"), ascii ? u"/home/rep/Sincronizacao"_s : u"/home/rep/Sincronização"_s);
        ASSERT_TRUE(ini.writeString(u"EMAIL", u"FromName", u"João"));
        EXPECT_EQ(readBytes(), c.after);
        EXPECT_EQ(ini.readString(u"EMAIL", u"FromName"), u"João"_s);
        EXPECT_EQ(ini.readString(u"DADOS", u"DropBox"), ascii ? u"/home/rep/Sincronizacao"_s : u"/home/rep/Sincronização"_s);
    }
    // A key named with an accent is found in either encoding.
    for (const QByteArray& bytes : {QByteArray("[CONSULTA]\nDescri\xC3\xA7\xC3\xA3o=sim\n"), QByteArray("[CONSULTA]\nDescri\xE7\xE3o=sim\n")}) {
        writeBytes(bytes);
        EXPECT_EQ(os::IniFile(path()).readString(u"CONSULTA", u"Descrição"), u"sim"_s) << bytes.toStdString();
    }
}

TEST_F(IniFileTest, WrittenValuesRoundTripThroughAnotherReader)
{
    const os::IniFile writer(path());
    const os::IniFile reader(path());
    ASSERT_TRUE(writer.writeString(u"EXPNFE", u"DIRETORIO", u"/home/usuário/Exportação NF-e"));
    ASSERT_TRUE(writer.writeString(u"EXPNFE", u"DTINI", u"01/03/2021"));
    ASSERT_TRUE(writer.writeString(u"expnfe", u"dtini", u"02/03/2021"));
    EXPECT_EQ(reader.readString(u"EXPNFE", u"DIRETORIO"), "/home/usuário/Exportação NF-e");
    EXPECT_EQ(reader.readString(u"EXPNFE", u"DTINI"), "02/03/2021");
    EXPECT_EQ(readBytes(), "[EXPNFE]\nDIRETORIO=/home/usu\xE1rio/Exporta\xE7\xE3o NF-e\nDTINI=02/03/2021\n");
}

TEST_F(IniFileTest, BadNamesOrValuesChangeNothing)
{
    const QByteArray before = "[A]\r\nk=1\r\n";
    writeBytes(before);
    const os::IniFile ini(path());
    const struct
    {
        const char16_t* section;
        const char16_t* key;
        const char16_t* value;
    } cases[] = {
        {u"", u"k", u"v"},      {u"A", u"", u"v"},      {u"A]", u"k", u"v"},     {u" A", u"k", u"v"},
        {u"A", u"k=x", u"v"},   {u"A", u"[k", u"v"},    {u"A", u";k", u"v"},     {u"A", u"#k", u"v"},
        {u"A", u"k ", u"v"},    {u"A", u"k", u"v\r\n"}, {u"A", u"k", u"a\nb=c"}, {u"A\nB", u"k", u"v"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ini.writeString(c.section, c.key, c.value))
            << QString::fromUtf16(c.section).toStdString() << "/" << QString::fromUtf16(c.key).toStdString();
    }
    EXPECT_EQ(readBytes(), before);
}

// What the writer stores, the start-up check of the file takes: a value it would refuse (too
// long, a control character) is not written; one at the limit, or with a tab, is.
TEST_F(IniFileTest, WriterRefusesExactlyWhatTheStartCheckRefuses)
{
    const QString limite(os::IniFile::MaxValueChars, u'A');
    const struct
    {
        const char* nome;
        QString valor;
        bool grava;
    } casos[] = {
        {"2048 caracteres", limite, true},
        {"2048 caracteres e brancos em volta", u"  "_s + limite + u"  "_s, true},
        {"2049 caracteres", limite + u'A', false},
        {"3025 caracteres", QString(3025, u'B'), false},
        {"quebra manual U+000B", u"CABO"_s + QChar(0x0B) + u"AZUL"_s, false},
        {"controle U+0001", u"A"_s + QChar(0x01), false},
        {"DEL", u"A"_s + QChar(0x7F), false},
        {"tabulação", u"A\tB"_s, true},
        {"acentos", u"DESCRIÇÃO"_s, true},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        writeBytes("[A]\r\nk=1\r\n");
        const os::IniFile ini(path());
        EXPECT_EQ(os::IniFile::storableValue(k.valor), k.grava);
        EXPECT_EQ(ini.writeString(u"A", u"k", k.valor), k.grava);
        EXPECT_EQ(ini.readString(u"A", u"k"), k.grava ? k.valor.trimmed() : u"1"_s);
        EXPECT_TRUE(ini.unreadableReason().isEmpty());
        EXPECT_FALSE(ini.firstLongValue(os::IniFile::MaxValueChars).has_value());
    }
}

// A file an old DOS editor saved ends with Ctrl+Z, which the start takes only at the very end: a
// key the program writes goes before it, never after it, so that the start still reads the file.
TEST_F(IniFileTest, WriteKeepsTheEndOfFileMarkAtTheEnd)
{
    const struct
    {
        const char* name;
        QByteArray before;
        const char* section;
        const char* key;
        QByteArray after;
    } cases[] = {
        {"new section, mark on its own line", "[DADOS]\r\nServer=a\r\n\x1A", "CONSULTA_ITENS", "VALOR_PESQUISA",
         "[DADOS]\r\nServer=a\r\n\r\n[CONSULTA_ITENS]\r\nVALOR_PESQUISA=CABO\r\n\x1A"},
        {"new key after a last line holding the mark", "[DADOS]\r\nServer=a\x1A", "DADOS", "DropBox",
         "[DADOS]\r\nServer=a\r\nDropBox=CABO\r\n\x1A"},
        {"the last line's own key", "[DADOS]\r\nServer=a\x1A\x1A", "DADOS", "Server",
         "[DADOS]\r\nServer=CABO\r\n\x1A\x1A"},
        {"existing key before the mark", "[DADOS]\r\nServer=a\r\nDropBox=b\r\n\x1A", "DADOS", "Server",
         "[DADOS]\r\nServer=CABO\r\nDropBox=b\r\n\x1A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(c.before);
        const os::IniFile ini(path());
        const QString section = QString::fromLatin1(c.section);
        const QString key = QString::fromLatin1(c.key);
        EXPECT_TRUE(ini.writeString(section, key, u"CABO"));
        EXPECT_EQ(readBytes(), c.after);
        EXPECT_TRUE(ini.unreadableReason().isEmpty()) << ini.unreadableReason().toStdString();
        EXPECT_EQ(ini.readString(section, key), u"CABO"_s);
    }
}

// A file the start already refuses (a control byte inside it) is not written: the write would
// leave it refused all the same.
TEST_F(IniFileTest, FileTheStartRefusesIsNotWritten)
{
    const QByteArray before = "[DADOS]\r\nServer=a\x0B\r\n";
    writeBytes(before);
    const os::IniFile ini(path());
    EXPECT_FALSE(ini.writeString(u"EMAIL", u"CC", u"x@y.com.br"));
    EXPECT_EQ(readBytes(), before);
}

// A NUL ends the value for the parser: "a\0b" would have been stored and read back as "a".
TEST_F(IniFileTest, ValueWithNulIsRefused)
{
    const QByteArray before = "[A]\r\nk=1\r\n";
    writeBytes(before);
    const os::IniFile ini(path());
    const QString withNul = QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b");
    EXPECT_FALSE(ini.writeString(u"A", u"k", withNul));
    EXPECT_FALSE(ini.writeString(u"A", withNul, u"v"));
    EXPECT_FALSE(ini.writeString(withNul, u"k", u"v"));
    EXPECT_EQ(ini.readString(withNul, u"k", "padrão"), "padrão");
    EXPECT_EQ(readBytes(), before);
    EXPECT_EQ(ini.readString(u"A", u"k"), "1");
}

// A file with a NUL byte is read up to it; a key after it could be rewritten but never read.
TEST_F(IniFileTest, FileWithNulByteIsNotWritten)
{
    const char raw[] = "[A]\nk=1\n\0\n[B]\nj=2\n";
    const QByteArray before(raw, sizeof(raw) - 1);
    writeBytes(before);
    const os::IniFile ini(path());
    EXPECT_EQ(ini.readString(u"B", u"j", "padrão"), "padrão");
    EXPECT_FALSE(ini.writeString(u"B", u"j", u"3"));
    EXPECT_FALSE(ini.writeString(u"A", u"k", u"3"));
    EXPECT_EQ(readBytes(), before);
}

// A file with old Mac line ends (a lone CR) is several lines to the parser; the writer saw one,
// so a write to the second key was appended behind the old one and never read back, and a write
// to the first key swallowed the second.
TEST_F(IniFileTest, LoneCarriageReturnEndsALineForTheWriterToo)
{
    writeBytes("[A]\rk=1\rj=2\r[B]\rm=3\r");
    const os::IniFile ini(path());
    ASSERT_EQ(ini.readString(u"A", u"j"), "2");
    ASSERT_TRUE(ini.writeString(u"A", u"j", u"20"));
    EXPECT_EQ(ini.readString(u"A", u"j"), "20");
    ASSERT_TRUE(ini.writeString(u"A", u"k", u"10"));
    EXPECT_EQ(ini.readString(u"A", u"k"), "10");
    EXPECT_EQ(ini.readString(u"A", u"j"), "20");
    ASSERT_TRUE(ini.writeString(u"A", u"n", u"4"));
    EXPECT_EQ(ini.readString(u"A", u"n"), "4");
    EXPECT_EQ(ini.readString(u"B", u"m"), "3");
    EXPECT_EQ(readBytes(), "[A]\rk=10\rj=20\rn=4\r[B]\rm=3\r");

    // Mixed line ends: each line keeps its own.
    writeBytes("[A]\r\nk=1\rj=2\n");
    ASSERT_TRUE(ini.writeString(u"A", u"j", u"5"));
    EXPECT_EQ(readBytes(), "[A]\r\nk=1\rj=5\n");
    EXPECT_EQ(ini.readString(u"A", u"k"), "1");
}

// A lone "[" makes the parser run on into the next line, so "[A]" below it is no section to it:
// the key was written where the reader never looked.
TEST_F(IniFileTest, WriteTheReaderWouldNotFindIsRefused)
{
    const QByteArray before = "[\r\n[A]\r\nk=1\r\n";
    writeBytes(before);
    const os::IniFile ini(path());
    const QString antes = ini.readString(u"A", u"k", "padrão");
    EXPECT_FALSE(ini.writeString(u"A", u"k", u"2"));
    EXPECT_FALSE(ini.writeString(u"A", u"j", u"3"));
    EXPECT_EQ(readBytes(), before);
    EXPECT_EQ(ini.readString(u"A", u"k", "padrão"), antes);
}

TEST_F(IniFileTest, WriteDoesNotCreateAMissingFolder)
{
    const os::IniFile ini(m_dir.file("nova/Sarvel.ini"));
    EXPECT_FALSE(ini.writeString(u"A", u"k", u"v"));
    EXPECT_FALSE(QDir(m_dir.file("nova")).exists());
}


// A file that is not a settings file (random bytes, a binary, a file saved as UTF-16) is told
// apart from one that only lacks keys; the reason names the line. Every file of text lines is
// taken, whatever its lines hold: a false refusal would stop the program from starting.
TEST_F(IniFileTest, UnreadableFileIsToldApart)
{
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* reason;   // empty: readable
    } cases[] = {
        {"settings with comments, blanks and BOM", QByteArray("\xEF\xBB\xBF; x\r\n\r\n[DADOS]\r\n  Database = a\r\n#c\r\nServer=\r\n"), ""},
        {"lone CR line ends", QByteArray("[DADOS]\rDatabase=a\r"), ""},
        {"Windows-1252 accents in a value", QByteArray("[EMAIL]\r\nFromName=Jo\xE3o\r\n"), ""},
        {"Windows-1252 accents in a comment and a key", QByteArray("; Configura\xE7\xE3o\r\n[CONSULTA_ITENS]\r\nOPCAO_PESQUISA=1 - Descri\xE7\xE3o\r\n"), ""},
        {"empty file", QByteArray(), ""},
        {"blank lines of spaces and tabs", QByteArray("[DADOS]\r\n   \r\n\t \r\nServer=a\r\n  \r\n"), ""},
        {"spaces and tabs around =", QByteArray("[DADOS]\r\nDatabase =  a\r\n\tServer\t=\tb\r\n"), ""},
        {"keys without =", QByteArray("[DADOS]\r\nDatabase=a\r\nChaveSemValor\r\nServer=b\r\n"), ""},
        {"comments with ; and # anywhere", QByteArray("#c\r\n[DADOS] ; c\r\n  ; indented\r\n  # indented\r\nServer=a ; b\r\n"), ""},
        {"a section without ]", QByteArray("[DADOS]\r\nDatabase=a\r\n[EMAIL\r\nHost=b\r\n"), ""},
        {"a key without a name", QByteArray("[DADOS]\n=x\n"), ""},
        {"cut inside a key", QByteArray("[DADOS]\nDatabase=a\nPassw"), ""},
        {"Ctrl+Z after the last line", QByteArray("[DADOS]\r\nDatabase=a\r\n\x1A"), ""},
        {"NUL byte", QByteArray("[DADOS]\nServer=a\0b\n", 19), "linha 2: contém bytes que não são texto"},
        {"control bytes", QByteArray("\x01\x02[DADOS]\n"), "linha 1: contém bytes que não são texto"},
        {"Ctrl+Z inside the file", QByteArray("[DADOS]\r\n\x1A\r\nServer=a\r\n"), "linha 2: contém bytes que não são texto"},
        {"UTF-16 LE with its mark", QByteArray("\xFF\xFE[\0D\0]\0\r\0\n\0", 12), "o arquivo foi gravado em UTF-16"},
        {"UTF-16 BE with its mark", QByteArray("\xFE\xFF\0[\0D\0]", 8), "o arquivo foi gravado em UTF-16"},
        {"UTF-16 without a mark", QByteArray("[\0D\0]\0", 6), "linha 1: contém bytes que não são texto"},
    };
    for (const auto& c : cases) {
        writeBytes(c.bytes);
        const QString reason = os::IniFile(path()).unreadableReason();
        if (QByteArray(c.reason).isEmpty()) {
            EXPECT_TRUE(reason.isEmpty()) << c.name << ": " << reason.toStdString();
        } else {
            EXPECT_TRUE(reason.startsWith(QString::fromUtf8(c.reason))) << c.name << ": " << reason.toStdString();
        }
    }
    QFile::remove(path());
    EXPECT_TRUE(os::IniFile(path()).unreadableReason().isEmpty());
}

// The settings files shipped with the programs, and the demo's mail settings, are taken as they are.
TEST_F(IniFileTest, ShippedSettingsFilesAreReadable)
{
    for (const char* shipped : {"resources/quintor/Quintor.ini", "resources/sarvel/Sarvel.ini",
                                "resources/sarvel/datatree/demo/vendas/arquivos/Sistemas/VENDAS/MAILSWIN.ini"}) {
        const QString file = qEnvironmentVariable("TOLM_SOURCE_DIR") + QLatin1Char('/') + QLatin1String(shipped);
        ASSERT_TRUE(QFile::exists(file)) << shipped;
        EXPECT_TRUE(os::IniFile(file).unreadableReason().isEmpty()) << shipped;
    }
}

} // namespace

namespace {

// The first value longer than the limit: found by its section and key, in file order, measured
// without the blanks around it; a long comment, a long section line and a value at the limit are
// not one.
TEST_F(IniFileTest, FirstLongValueNamesItsKeyAndLength)
{
    struct Caso
    {
        const char* nome;
        QByteArray bytes;
        bool acha;
        QString secao;
        QString chave;
        qsizetype tamanho;
    };
    const QByteArray dez(10, 'a');
    const QByteArray onze(11, 'b');
    const std::vector<Caso> casos = {
        {"all fit", "[BANCO]\r\nSERVIDOR=" + dez + "\r\nBASE=x\r\n", false, {}, {}, 0},
        {"blanks around do not count", "[BANCO]\nSERVIDOR =   " + dez + "   \n", false, {}, {}, 0},
        {"one above", "[MAPEAMENTO]\nCOMANDO=x\n[BANCO]\nSERVIDOR=" + onze + "\n", true, "BANCO", "SERVIDOR", 11},
        {"first in file order", "[A]\nK1=" + onze + "x\n[B]\nK2=" + onze + "\n", true, "A", "K1", 12},
        {"long comment is no value", "[A]\n;" + onze + onze + "\nK=1\n", false, {}, {}, 0},
        {"long section line", "[" + onze + "]\nK=" + onze + "\n", true, QString::fromLatin1(onze), "K", 11},
        {"lone CR ends the line", "[A]\rK=" + dez + "\rL=" + onze + "\r", true, "A", "L", 11},
        {"long lines without a key, then a long value", "[A]\n" + onze + onze + "\n" + onze + "\nK=" + onze + "\n", true, "A", "K", 11},
        {"long line without a key, the next key short", "[A]\n" + onze + onze + "\nK=1\n", false, {}, {}, 0},
        {"after a NUL nothing is read", "[A]\nK=1\n" + QByteArray(1, '\0') + "L=" + onze + "\n", false, {}, {}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        writeBytes(c.bytes);
        const std::optional<os::IniFile::LongValue> longo = os::IniFile(path()).firstLongValue(10);
        ASSERT_EQ(longo.has_value(), c.acha);
        if (longo) {
            EXPECT_EQ(longo->section, c.secao);
            EXPECT_EQ(longo->key, c.chave);
            EXPECT_EQ(longo->length, c.tamanho);
        }
    }
    QFile::remove(path());
    EXPECT_FALSE(os::IniFile(path()).firstLongValue(10).has_value()) << "a missing file passes";
}

} // namespace
