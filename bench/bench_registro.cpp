// Note registration benchmark: a demo data tree in a folder (the first argument, else a temporary
// folder beside the program: keep it off tmpfs), sales of 50 lines with 12 instalments (a down
// payment in money, a card and a cheque among them) and a commission split of two sellers per
// line; the receivables (nine bills and titles), the cheque launch and the cash receipt are
// posted with it. Timed, 20 runs each, median: the first registration of a sale (FinalizaNota: one
// transaction, which is also how long the data tree's files stay write-locked), its
// re-registration, and the raw floor of each: the same rows written by prepared statements in
// one transaction with the same commit. "--curto" runs 3 of each (for CI). "--todas" registers
// the sale with every posting of the note on: an exchange with 10 returned lines (their entry
// note), sold to the depot 9003 (its entry note and 50 stock moves) for future delivery (an order
// of 50 lines); the floor stays that of the note and its cash entry.
//
// "--mortes=N" (with the Firebird server of build/firebird-server.env: TOLM_FB_SERVER and the
// user and password beside it) kills a station N times in the middle of a registration on the
// server, at random moments (the commit included): this program again, with "--filho=<base>",
// registers a romaneio of the demo sale and is killed. After each kill another station reads
// every row of the registration's tables (a transaction left in limbo refuses them) and finds
// the note whole (note, lines, instalment, split, cash entry, counter moved) or absent (nothing,
// counter as it was). The counts are printed; any limbo or half note makes the answer 1.

#include "FalhaBench.h"
#include "sarvel/closing/EmissaoDocumento.h"
#include "sarvel/core/ArvoreDados.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/UGeraCodigo.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "platform/db/FbConnection.h"
#include "platform/db/FbSession.h"
#include "platform/db/DbError.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Paths.h"
#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The 50 lines and 12 instalments are also the counts piso writes, so each registration and its
// floor cover the same rows.
constexpr int Linhas = 50;
constexpr int Parcelas = 12;

// In one transaction: header, 50 lines, two commission rows per line, 12 instalments and, with
// todas, an exchange header and 10 returned lines.
void criaVenda(sarvel::TDM_Cupom& dm, const QString& numero, bool todas)
{
    db::Connection& vendas = dm.conexao(u"N_VENDAS"_s);
    db::TransactionGuard guarda(vendas);
    // 1200 matches both the 50 lines at 24 and the 12 instalments at 100.
    vendas.execute(u"INSERT INTO FATURAC (\"Numero da OF\", \"Codigo da Empresa\", \"Codigo\", \"Nome Fantasia EmitDest\", "
                   "\"Razao Social\", \"Codigo da Destinacao\", \"Descricao da Destinacao\", \"Tipo Movimento Estoque\", "
                   "\"Consumidor Final\", \"Data de Emissao\", \"Tipo de Pagamento\", \"Condicao de Pagamento\", "
                   "\"Forma de Pagamento\", \"Codigo do Representante\", \"Valor Nota Fiscal\", \"Valor DebitoCredito\") "
                   "VALUES (:pNumero, '0001', '0002', 'GABRIEL COSTA', 'GABRIEL COSTA SOUZA', '001', 'VENDA', 'S', 'N', "
                   "'2021-03-15', 'P', '05', 'DN', '0002', 1200, 0)"_s,
                   {{u"pNumero"_s, numero}});
    for (int i = 1; i <= Linhas; ++i) {
        vendas.execute(u"INSERT INTO FATURAI (\"Numero da OF\", \"Item da OF\", \"Tipo do Item\", \"Codigo do Item\", "
                       "\"Descricao do Item\", \"Quantidade\", \"Preco Unitario\", \"Preco Total\", \"CFO\", "
                       "\"Aliquota de ICMS\", \"Valor do ICMS\", \"Taxa Desconto Total\", \"Valor Desconto Total\") "
                       "VALUES (:pNumero, :pItem, 'P', '0000000303', 'ITEM DE TESTE', 1, 24, 24, '5102', 18, 4.32, 0, 0)"_s,
                       {{u"pNumero"_s, numero}, {u"pItem"_s, i}});
        // Two sellers per line with commission 1 each, so one sale holds 100 split rows.
        for (const char* rep : {"0002", "0003"}) {
            vendas.execute(u"INSERT INTO FATURAIC (\"Numero da OF\", \"Item da OF\", \"Codigo do Representante\", "
                           "\"Nome Fantasia Represent\", \"Comissao do Representante\") VALUES (:pNumero, :pItem, :pRep, 'VENDEDOR', 1)"_s,
                           {{u"pNumero"_s, numero}, {u"pItem"_s, i}, {u"pRep"_s, QString::fromLatin1(rep)}});
        }
    }
    // Instalment forms by position: first DN, second CT, third CH, then nine NP; this is why piso
    // writes Parcelas - 3 = 9 bills.
    static const char* formas[Parcelas] = {"DN", "CT", "CH", "NP", "NP", "NP", "NP", "NP", "NP", "NP", "NP", "NP"};
    for (int p = 0; p < Parcelas; ++p) {
        const QString forma = QString::fromLatin1(formas[p]);
        // The first three instalments fall due on the issue day (0 days); from the fourth on they
        // are 30 days apart, so p = 3 gives 30 and p = 11 gives 270. Only the CH instalment gets
        // bank, branch, account and a cheque number, which reuses the sale number so each run's
        // cheque differs.
        vendas.execute(u"INSERT INTO FATURAV (\"Numero da OF\", \"Sequencia\", \"Numero de Dias\", \"Data\", \"Valor\", "
                       "\"Forma de Pagamento\", \"Nome do Cartao\", \"Codigo_Banco\", \"Agencia\", \"Numero_Conta\", "
                       "\"Numero_Cheque\") VALUES (:pNumero, :pSeq, :pDias, :pData, 100, :pForma, :pCartao, :pBanco, "
                       ":pAgencia, :pConta, :pCheque)"_s,
                       {{u"pNumero"_s, numero},
                        {u"pSeq"_s, u"%1"_s.arg(p + 1, 2, 10, QChar(u'0'))},
                        {u"pDias"_s, p < 3 ? 0 : 30 * (p - 2)},
                        {u"pData"_s, QDate(2021, 3, 15).addDays(p < 3 ? 0 : 30 * (p - 2))},
                        {u"pForma"_s, forma},
                        {u"pCartao"_s, forma == u"CT"_s ? u"VISA"_s : QString()},
                        {u"pBanco"_s, forma == u"CH"_s ? u"001"_s : QString()},
                        {u"pAgencia"_s, forma == u"CH"_s ? u"3344"_s : QString()},
                        {u"pConta"_s, forma == u"CH"_s ? u"0102030"_s : QString()},
                        {u"pCheque"_s, forma == u"CH"_s ? numero : QString()}});
    }
    if (todas) {
        // With todas the sale becomes an exchange 'E' for client 9003; the returned value 240
        // equals the ten FATURAID lines below at 24 each.
        vendas.execute(u"UPDATE FATURAC SET \"Codigo\" = '9003', \"Tipo\" = 'E', \"Descricao da Destinacao\" = "
                       "'TRANSFENTREGA FUTURA', \"Valor Devolucao\" = 240 WHERE \"Numero da OF\" = :pNumero"_s,
                       {{u"pNumero"_s, numero}});
        for (int i = 1; i <= 10; ++i) {
            vendas.execute(u"INSERT INTO FATURAID (\"Numero da OF\", \"Item da OF\", \"Tipo do Item\", \"Codigo do Item\", "
                           "\"Descricao do Item\", \"Quantidade\", \"Preco Unitario\", \"Preco Total\") "
                           "VALUES (:pNumero, :pItem, 'P', '0000000303', 'ITEM DEVOLVIDO', 1, 24, 24)"_s,
                           {{u"pNumero"_s, numero}, {u"pItem"_s, i}});
        }
    }
    guarda.commit();
}

double mediana(std::vector<double> v)
{
    // Sorts a copy and takes the element at size / 2: for 20 runs the 11th smallest, for 3 the
    // middle one; an empty list gives 0.
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The rows of one registration written directly: the floor under which no registration can go.
double piso(sarvel::TDM_Cupom& dm, const QString& numero, bool apaga)
{
    // Every write goes through the N_VENDAS connection, including the tables named with N_CTACOR,
    // N_CTAREC and N_CHEQREC, so one commit covers them all.
    db::Connection& c = dm.conexao(u"N_VENDAS"_s);
    QElapsedTimer t;
    // The timer starts before the guard, so opening the transaction counts, and so does the commit
    // at the end.
    t.start();
    db::TransactionGuard guarda(c);
    // The note's key: company 0001, the sale number as document number, series 9.
    const db::Params chave{{u"e"_s, u"0001"_s}, {u"n"_s, numero}, {u"s"_s, u"9"_s}};
    // apaga gives the re-registration floor: it first removes what an earlier piso call wrote for
    // this key and takes back its cash entry; without it the first-registration floor touches the
    // numbering row and the sale header instead.
    if (apaga) {
        // Children before the header: instalments, splits, lines, then NOTAC.
        for (const char* tabela : {"NOTAV", "NOTAIC", "NOTAI", "NOTAC"}) {
            c.execute(u"DELETE FROM %1 WHERE \"Codigo da Empresa\" = :e AND \"Numero do Documento\" = :n AND \"Serie do Documento\" = :s"_s
                          .arg(QString::fromLatin1(tabela)),
                      chave);
        }
        c.execute(u"DELETE FROM N_CTACOR.MOVCONT WHERE \"Numero do Documento\" = :n AND \"Tipo do Documento\" = 'PX'"_s,
                  {{u"n"_s, numero}});
        // Takes back the +100 that the earlier call added to account 0009.
        c.execute(u"UPDATE N_CTACOR.SALDCONT SET \"Entradas\" = \"Entradas\" - 100 WHERE \"Codigo da Conta\" = '0009'"_s);
        c.execute(u"DELETE FROM N_CTAREC.DUPLIC WHERE \"Tipo Docto Gerador\" = 'PX' AND \"Numero Docto Gerador\" = :n"_s,
                  {{u"n"_s, numero}});
        for (const char* tabela : {"DUPI", "DUPNF", "DUPC"}) {
            c.execute(u"DELETE FROM %1 WHERE \"Codigo da Empresa\" = :e AND \"Numero do Documento\" = :n AND \"Serie do Documento\" = :s"_s
                          .arg(QString::fromLatin1(tabela)),
                      chave);
        }
        c.execute(u"DELETE FROM N_CHEQREC.CHEQUEI WHERE \"Tipo do Documento\" = 'PX' AND \"Numero do Documento\" = :n"_s,
                  {{u"n"_s, numero}});
        c.execute(u"DELETE FROM N_CHEQREC.CHEQUEC WHERE \"Tipo Docto Gerador\" = 'PX' AND \"Numero Docto Gerador\" = :n"_s,
                  {{u"n"_s, numero}});
    } else {
        // An update that sets the counter to itself still writes and locks the numbering row, as
        // taking a number would, but leaves its value as it is.
        c.execute(u"UPDATE NUMERONF SET \"Proximo Numero\" = \"Proximo Numero\" WHERE \"Codigo da Empresa\" = '0001' AND \"Codigo do Documento\" = 'RO'"_s);
        c.execute(u"UPDATE FATURAC SET \"Hora de Saida\" = '09:30' WHERE \"Numero da OF\" = :n"_s, {{u"n"_s, numero}});
    }
    c.execute(u"INSERT INTO NOTAC (\"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", \"Codigo do Documento\", "
              "\"Numero da OF\", \"Valor Nota Fiscal\") VALUES (:e, :n, :s, 'PX', :n, 1200)"_s,
              chave);
    for (int i = 1; i <= Linhas; ++i) {
        // Each line copies the key and adds its item; the same map then takes the seller key.
        db::Params p = chave;
        p.insert(u"i"_s, i);
        c.execute(u"INSERT INTO NOTAI (\"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", \"Item do Documento\", "
                  "\"Codigo do Item\", \"Quantidade\", \"Preco Total\", \"Valor do ICMS\") VALUES (:e, :n, :s, :i, '0000000303', 1, 24, 4.32)"_s,
                  p);
        for (const char* rep : {"0002", "0003"}) {
            // insert replaces the r of the first seller, so the second statement binds 0003.
            p.insert(u"r"_s, QString::fromLatin1(rep));
            c.execute(u"INSERT INTO NOTAIC (\"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", \"Item do Documento\", "
                      "\"Codigo do Representante\", \"Comissao do Representante\") VALUES (:e, :n, :s, :i, :r, 1)"_s,
                      p);
        }
    }
    for (int q = 1; q <= Parcelas; ++q) {
        db::Params p = chave;
        // The sequence is padded to two digits: q = 3 gives "03".
        p.insert(u"q"_s, u"%1"_s.arg(q, 2, 10, QChar(u'0')));
        c.execute(u"INSERT INTO NOTAV (\"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", \"Sequencia\", "
                  "\"Valor\", \"Forma de Pagamento\") VALUES (:e, :n, :s, :q, 100, 'NP')"_s,
                  p);
    }
    QString lanc;
    {
        auto r = c.select(u"SELECT MAX(\"Numero do Lancamento\") FROM N_CTACOR.MOVCONT"_s);
        // Next launch number from the current maximum through Codigo_Seguinte at width 6; an empty
        // table, whose MAX is NULL, starts at 000001.
        lanc = r->next() && !r->value(0).isNull() ? sarvel::Codigo_Seguinte(r->value(0).toString(), 6) : u"000001"_s;
    }
    c.execute(u"INSERT INTO N_CTACOR.MOVCONT (\"Numero do Lancamento\", \"Codigo da Conta\", \"Tipo do Documento\", "
              "\"Numero do Documento\", \"Valor\") VALUES (:l, '0009', 'PX', :n, 100)"_s,
              {{u"l"_s, lanc}, {u"n"_s, numero}});
    // execute returns the count of rows changed; when account 0009 has no balance row yet it is 0,
    // and the row is inserted with 100 as its first entry.
    if (c.execute(u"UPDATE N_CTACOR.SALDCONT SET \"Entradas\" = \"Entradas\" + 100 WHERE \"Codigo da Conta\" = '0009'"_s) == 0) {
        c.execute(u"INSERT INTO N_CTACOR.SALDCONT (\"Codigo da Conta\", \"Ano Referencia\", \"Mes Referencia\", \"Entradas\") "
                  "VALUES ('0009', '2021', '03', 100)"_s);
    }
    // Receivables: the invoice, its note link, nine bills and their titles; the cheque launch.
    c.execute(u"INSERT INTO DUPC (\"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", "
              "\"Codigo do Documento\", \"Valor Nota Fiscal\") VALUES (:e, :n, :s, 'DUP', 1200)"_s,
              chave);
    c.execute(u"INSERT INTO DUPNF (\"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", \"Sequencia\", "
              "\"Numero da Nota\") VALUES (:e, :n, :s, '01', :n)"_s,
              chave);
    for (int q = 1; q <= Parcelas - 3; ++q) {
        db::Params p = chave;
        // Bills are ordered by letter: QChar(64 + q) gives 'A' for q = 1 up to 'I' for q = 9.
        p.insert(u"o"_s, QString(QChar(64 + q)));
        c.execute(u"INSERT INTO DUPI (\"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", "
                  "\"Ordem do Documento\", \"Valor Duplicata\") VALUES (:e, :n, :s, :o, 100)"_s,
                  p);
        QString titulo;
        {
            // MAX is read again for every bill, so each title sees the one inserted just before it
            // in this transaction and takes the number after it.
            auto r = c.select(u"SELECT MAX(\"Numero do Lancamento\") FROM N_CTAREC.DUPLIC"_s);
            titulo = r->next() && !r->value(0).isNull() ? sarvel::Codigo_Seguinte(r->value(0).toString(), 6) : u"000001"_s;
        }
        c.execute(u"INSERT INTO N_CTAREC.DUPLIC (\"Numero do Lancamento\", \"Numero do Documento\", \"Tipo Docto Gerador\", "
                  "\"Numero Docto Gerador\", \"Valor do Documento\", \"Saldo do Documento\") VALUES (:l, :d, 'PX', :n, 100, 100)"_s,
                  {{u"l"_s, titulo}, {u"d"_s, numero + u"/"_s + p.value(u"o"_s).toString()}, {u"n"_s, numero}});
    }
    qlonglong cheque = 1;
    {
        auto r = c.select(u"SELECT MAX(\"Numero do Lancamento\") FROM N_CHEQREC.CHEQUEC"_s);
        // Cheque launches are numeric: the maximum plus 1, or 1 on an empty table.
        cheque = r->next() && !r->value(0).isNull() ? r->value(0).toLongLong() + 1 : 1;
    }
    c.execute(u"INSERT INTO N_CHEQREC.CHEQUEC (\"Numero do Lancamento\", \"Tipo Docto Gerador\", \"Numero Docto Gerador\", "
              "\"Valor Total\") VALUES (:l, 'PX', :n, 100)"_s,
              {{u"l"_s, cheque}, {u"n"_s, numero}});
    // Sequence 3: the cheque is the sale's third instalment.
    c.execute(u"INSERT INTO N_CHEQREC.CHEQUEI (\"Numero do Lancamento\", \"Sequencia do Cheque\", \"Tipo do Documento\", "
              "\"Numero do Documento\", \"Valor\") VALUES (:l, 3, 'PX', :n, 100)"_s,
              {{u"l"_s, cheque}, {u"n"_s, numero}});
    guarda.commit();
    // Milliseconds from before the transaction to after its commit.
    return double(t.nsecsElapsed()) / 1e6;
}

// --- killed stations on the server -------------------------------------------------------------

db::FbConnection::Settings servidor(const QString& base)
{
    // Settings for a station on the server: the given base, the server from TOLM_FB_SERVER, and
    // SYSDBA as the user when TOLM_FB_USER is empty.
    db::FbConnection::Settings s;
    s.database = base;
    s.server = qEnvironmentVariable("TOLM_FB_SERVER");
    s.user = qEnvironmentVariableIsEmpty("TOLM_FB_USER") ? u"SYSDBA"_s : qEnvironmentVariable("TOLM_FB_USER");
    s.password = qEnvironmentVariable("TOLM_FB_PASSWORD");
    return s;
}

qlonglong valor(db::Connection& c, const QString& sql)
{
    auto r = c.select(sql);
    // First column of the first row as an integer; -1 when there is no row, which mortes then
    // counts as a half note, as it is neither whole nor absent.
    return r->next() ? r->value(0).toLongLong() : -1;
}

// The station that registers the demo sale 000101 and is killed.
int filho(const QString& base)
{
    // Runs in a process of its own with its own data module on the server base, so killing the
    // process drops its connection in the middle of its work.
    sarvel::TDM_Cupom dm;
    dm.ConectaServidor(servidor(base));
    sarvel::Sys.Chapa_Usuario = u"0002"_s;
    sarvel::Sys.Numero_ContrDia = u"000001"_s;
    dm.CarregaParametrosEmpresa(u"0001"_s);
    dm.FaturaC->open();
    dm.FaturaC->locate(u"Numero da OF"_s, u"000101"_s);
    // The queued answers are used by the registration's message dialogs: Return on the first,
    // "&Sim" on the confirm-generation question.
    ui::ModalScript script;
    ui::ScriptScope escopo(script);
    script.expect(u"Mensagens"_s).key(Qt::Key_Return);
    script.expect(u"Mensagens"_s, u"Confirma Geração"_s).press(u"&Sim"_s);
    sarvel::TEmissaoDocumento emissao;
    emissao.GeraDuplicataDestino = u"S"_s;
    // PRONTO tells the parent the station is set up; the random kill delay counts from it, so the
    // kill falls during EmiteDocumento or after it.
    std::printf("PRONTO\n");
    std::fflush(stdout);
    const bool ok = emissao.EmiteDocumento();
    std::printf(ok ? "REGISTRADA\n" : "FALHOU\n");
    std::fflush(stdout);
    // Never returns: the process sleeps until the parent kills it, so a registration that ends
    // first still leaves its result to be found whole.
    for (;;) {
        QThread::sleep(1);
    }
}

int mortes(const QString& pasta, int rodadas)
{
    // Returns 2, apart from the 1 of a half or limbo note.
    if (qEnvironmentVariableIsEmpty("TOLM_FB_SERVER")) {
        std::fprintf(stderr, "--mortes precisa do servidor Firebird (source build/firebird-server.env)\n");
        return 2;
    }
    const QString dir = pasta + u"/base"_s;
    // The folder and base permissions are opened so that the server's own user can create and
    // write the base file in this folder.
    QDir().mkpath(dir);
    QFile::setPermissions(pasta, QFileDevice::Permissions(0x7711));
    QFile::setPermissions(dir, QFileDevice::Permissions(0x7777));
    const QString base = dir + u"/SARVEL.FDB"_s;
    sarvel::CriaArvoreDadosServidor(servidor(base), true, true);
    QFile::setPermissions(base, QFileDevice::Permissions(0x6666));
    db::FbSession::Options opcoes;
    opcoes.settings = servidor(base);
    // The second station: it writes the sale, checks the result of each kill and resets the tables
    // between rounds.
    auto outra = std::make_unique<db::FbSession>(opcoes);
    // The sale: one line of 150,00 paid in money on the day.
    outra->execute(u"INSERT INTO N_VENDAS.FATURAC (\"Numero da OF\", \"Codigo da Empresa\", \"Codigo\", "
                   u"\"Nome Fantasia EmitDest\", \"Codigo da Destinacao\", \"Descricao da Destinacao\", "
                   u"\"Tipo Movimento Estoque\", \"Data de Emissao\", \"Tipo de Pagamento\", \"Forma de Pagamento\", "
                   u"\"Valor Nota Fiscal\", \"Valor DebitoCredito\") VALUES ('000101', '0001', '0002', 'GABRIEL COSTA', "
                   u"'001', 'VENDA', 'S', CURRENT_DATE, 'V', 'DN', 150, 0)"_s);
    // One item at 150, so a whole note has exactly one NOTAI row and one cash move.
    outra->execute(u"INSERT INTO N_VENDAS.FATURAI (\"Numero da OF\", \"Item da OF\", \"Tipo do Item\", \"Codigo do Item\", "
                   u"\"Quantidade\", \"Preco Unitario\", \"Preco Total\", \"CFO\") "
                   u"VALUES ('000101', 1, 'P', '0000000011', 1, 150, 150, '5102')"_s);
    outra->execute(u"INSERT INTO N_VENDAS.FATURAV (\"Numero da OF\", \"Sequencia\", \"Data\", \"Valor\", "
                   u"\"Forma de Pagamento\") VALUES ('000101', '01', CURRENT_DATE, 150, 'DN')"_s);
    int inteiras = 0, ausentes = 0, meias = 0, limbo = 0, falhas = 0;
    for (int r = 0; r < rodadas; ++r) {
        QProcess p;
        // The child is this same program with --filho=<base>; corpo checks for that argument first
        // and runs filho.
        p.start(QCoreApplication::applicationFilePath(), {u"--filho="_s + base});
        // A child that does not start counts in falhas, and its round is skipped.
        if (!p.waitForStarted()) {
            ++falhas;
            continue;
        }
        QByteArray saida;
        // Reads until PRONTO arrives or the child exits; each wait lasts at most 60,000 ms.
        while (!saida.contains("PRONTO\n") && p.state() == QProcess::Running) {
            p.waitForReadyRead(60000);
            saida += p.readAllStandardOutput();
        }
        // A random delay of 0 to 3999 ms after PRONTO spreads the kills over the registration,
        // commit included.
        QThread::msleep(QRandomGenerator::global()->bounded(4000));
        p.kill();
        p.waitForFinished();
        saida += p.readAllStandardOutput();
        // FALHOU means the child ended its attempt without registering; the last 400 bytes of its
        // error output are printed.
        if (saida.contains("FALHOU")) {
            std::fprintf(stderr, "rodada %d: a estação não registrou: %s\n", r, p.readAllStandardError().right(400).constData());
        }
        // Wait for the server to roll the dead station's work back.
        for (int espera = 0; espera < 200; ++espera) {
            try {
                // A write to the numbering row, which the registration updates, succeeds only once
                // the dead station's work is undone; each try is rolled back, and after a failure
                // it waits 50 ms, for at most 200 tries (about 10 s).
                outra->beginTransaction();
                outra->execute(u"UPDATE N_VENDAS.NUMERONF SET \"Mensagem\" = \"Mensagem\" "
                               u"WHERE \"Codigo da Empresa\" = '0001' AND \"Codigo do Documento\" = 'RO'"_s);
                outra->rollback();
                break;
            } catch (const db::DbError&) {
                outra->rollback();
                QThread::msleep(50);
            }
        }
        bool emLimbo = false;
        // Every row of the seven tables is read; a read that throws marks a transaction left in
        // limbo.
        for (const char* t : {"N_VENDAS.NUMERONF", "N_VENDAS.FATURAC", "N_VENDAS.NOTAC", "N_VENDAS.NOTAI",
                              "N_VENDAS.NOTAV", "N_CTACOR.MOVCONT", "N_CTACOR.SALDCONT"}) {
            try {
                auto rs = outra->select(u"SELECT * FROM "_s + QString::fromLatin1(t));
                while (rs->next()) {
                }
            } catch (const db::DbError& e) {
                emLimbo = true;
                std::fprintf(stderr, "rodada %d, %s: %s\n", r, t, qPrintable(e.message()));
            }
        }
        if (emLimbo) {
            ++limbo;
            // Limbo stops the rounds at once, and the summary still prints the count of rounds
            // asked for.
            break;
        }
        const qlonglong notas = valor(*outra, u"SELECT count(*) FROM N_VENDAS.NOTAC"_s);
        const qlonglong linhas = valor(*outra, u"SELECT count(*) FROM N_VENDAS.NOTAI"_s);
        const qlonglong caixa = valor(*outra, u"SELECT count(*) FROM N_CTACOR.MOVCONT"_s);
        const qlonglong proximo = valor(*outra, u"SELECT \"Proximo Numero\" FROM N_VENDAS.NUMERONF "
                                                u"WHERE \"Codigo da Empresa\" = '0001' AND \"Codigo do Documento\" = 'RO'"_s);
        // Absent: no note, line or cash move, and the counter still at 1 as the reset leaves it.
        // Whole: one of each, and the counter at 2. Any other mix, a -1 from a missing counter row
        // included, is a half note.
        if (notas == 0 && linhas == 0 && caixa == 0 && proximo == 1) {
            ++ausentes;
        } else if (notas == 1 && linhas == 1 && caixa == 1 && proximo == 2) {
            ++inteiras;
        } else {
            ++meias;
            std::fprintf(stderr, "rodada %d: notas %lld, linhas %lld, caixa %lld, próximo %lld\n", r, notas, linhas,
                         caixa, proximo);
        }
        // Back to the sale without its note.
        for (const char* sql : {"DELETE FROM N_VENDAS.NOTAI", "DELETE FROM N_VENDAS.NOTAV", "DELETE FROM N_VENDAS.NOTAIC",
                                "DELETE FROM N_VENDAS.NOTAC", "DELETE FROM N_CTACOR.MOVCONT", "DELETE FROM N_CTACOR.SALDCONT",
                                "UPDATE N_VENDAS.NUMERONF SET \"Proximo Numero\" = 1, \"Data Ultima Emissao\" = NULL",
                                "UPDATE N_VENDAS.FATURAC SET \"Numero Nota Gerada\" = NULL, \"Docto Nota Gerada\" = NULL, "
                                "\"Serie Nota Gerada\" = NULL, \"Data de Emissao\" = CURRENT_DATE"}) {
            // Children go before headers, the counter goes back to 1 and the sale loses its link
            // to the note, so each round starts from the state of the first.
            outra->execute(QString::fromLatin1(sql));
        }
    }
    std::printf("estações mortas no servidor: %d rodadas; nota inteira %d, ausente %d, pela metade %d, "
                "transação em limbo %d, sem iniciar %d\n",
                rodadas, inteiras, ausentes, meias, limbo, falhas);
    // 0 only with no half note and no limbo; failed starts and FALHOU rounds leave it as it is.
    return meias == 0 && limbo == 0 ? 0 : 1;
}

} // namespace

static int corpo(int argc, char** argv)
{
    // Set to offscreen even when the caller chose another platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    for (const QString& a : args.mid(1)) {
        // Checked before anything else, so a child process never reaches the benchmark; mid(8)
        // drops the 8 characters of "--filho=".
        if (a.startsWith(u"--filho="_s)) {
            return filho(a.mid(8));
        }
    }
    int rodadasMortes = 0;
    for (const QString& a : args.mid(1)) {
        if (a.startsWith(u"--mortes="_s)) {
            // mid(9) drops "--mortes="; the last such argument wins, and a value that is not a
            // number gives 0, which runs the timing benchmark.
            rodadasMortes = a.mid(9).toInt();
        }
    }
    if (rodadasMortes > 0) {
        // The folder sits beside the program and is removed once mortes returns.
        QTemporaryDir pastaMortes(QCoreApplication::applicationDirPath() + u"/bench-mortes-XXXXXX"_s);
        return mortes(pastaMortes.path(), rodadasMortes);
    }
    const bool curto = args.contains(u"--curto"_s);
    const bool todas = args.contains(u"--todas"_s);
    const int rodadas = curto ? 3 : 20;
    QString pasta;
    std::unique_ptr<QTemporaryDir> temporaria;
    for (const QString& a : args.mid(1)) {
        // The last argument that does not start with "--" names the folder.
        if (!a.startsWith(u"--"_s)) {
            pasta = a;
        }
    }
    if (pasta.isEmpty()) {
        temporaria = std::make_unique<QTemporaryDir>(QCoreApplication::applicationDirPath() + u"/bench-registro-XXXXXX"_s);
        pasta = temporaria->path();
    }
    QDir().mkpath(pasta + u"/drives/X"_s);
    sarvel::CriaArvoreDados(pasta + u"/drives/X"_s, true);
    // Drive letters map to subfolders of drives, so driveRoot('X') gives the tree just made; the
    // map is cleared before returning.
    os::setDriveMapFolder(pasta + u"/drives"_s);

    sarvel::TDM_Cupom dm;
    dm.ConectaSessao(os::driveRoot(u'X'));
    sarvel::Sys.Chapa_Usuario = u"0002"_s;
    sarvel::Sys.Numero_ContrDia = u"000001"_s;
    dm.CarregaParametrosEmpresa(u"0001"_s);
    // Transfer postings are on only with todas.
    sarvel::Param.Utiliza_Transferencia = todas ? u"S"_s : u"N"_s;
    dm.FaturaC->open();

    ui::ModalScript script;
    ui::ScriptScope escopo(script);
    std::vector<double> primeira, segunda, pisoPrimeira, pisoSegunda;
    for (int r = 0; r < rodadas; ++r) {
        // Each run uses a sale number of its own, 500 + r padded to six (000500 first), so the
        // runs never share a note.
        const QString numero = u"%1"_s.arg(500 + r, 6, 10, QChar(u'0'));
        criaVenda(dm, numero, todas);
        // The refresh lets the header table see the sale just committed through the connection
        // before locate.
        dm.FaturaC->refresh();
        dm.FaturaC->locate(u"Numero da OF"_s, numero);
        sarvel::TEmissaoDocumento emissao;
        emissao.GeraDuplicataDestino = u"S"_s;
        emissao.TipoDestinacao = todas ? sarvel::TTipoDestinacao::tdTroca : sarvel::TTipoDestinacao::tdVenda;
        // The answers are queued before each FinalizaNota, one set per registration.
        script.expect(u"Mensagens"_s).key(Qt::Key_Return);
        script.expect(u"Mensagens"_s, u"Confirma Geração"_s).press(u"&Sim"_s);
        // The document is chosen and its number checked before the timer starts, so only
        // FinalizaNota is timed.
        emissao.DocumentoEscolhido = emissao.EscolheDocumento();
        if (!emissao.ConfereNumeroDocumento()) {
            std::fprintf(stderr, "número recusado\n");
            return 1;
        }
        QElapsedTimer t;
        t.start();
        if (!emissao.FinalizaNota()) {
            std::fprintf(stderr, "registro falhou\n");
            return 1;
        }
        primeira.push_back(double(t.nsecsElapsed()) / 1e6);

        script.expect(u"Mensagens"_s).key(Qt::Key_Return);
        // On the second registration of the same sale the question asks whether to issue it again,
        // answered "&Sim".
        script.expect(u"Mensagens"_s, u"Deseja emití-la novamente?"_s).press(u"&Sim"_s);
        emissao.DocumentoEscolhido = emissao.EscolheDocumento();
        if (!emissao.ConfereNumeroDocumento()) {
            std::fprintf(stderr, "reemissão recusada\n");
            return 1;
        }
        t.restart();
        if (!emissao.FinalizaNota()) {
            std::fprintf(stderr, "novo registro falhou\n");
            return 1;
        }
        segunda.push_back(double(t.nsecsElapsed()) / 1e6);

        // Floors are taken after the real registrations of the same sale: first without deletes,
        // then deleting what that first floor wrote under series 9.
        pisoPrimeira.push_back(piso(dm, numero, false));
        pisoSegunda.push_back(piso(dm, numero, true));
    }
    const double p1 = mediana(primeira), p2 = mediana(segunda), f1 = mediana(pisoPrimeira), f2 = mediana(pisoSegunda);
    std::printf("registro de nota: %d linhas, %d parcelas, rateio de 2 vendedores por linha; mediana de %d\n", Linhas,
                Parcelas, rodadas);
    if (todas) {
        std::printf("com todas as postagens: troca com 10 itens devolvidos, transferência ao depósito 9003, "
                    "pedido de entrega futura\n");
    }
    std::printf("pasta: %s\n", qPrintable(pasta));
    std::printf("primeiro registro:  %8.2f ms   piso %7.2f ms   razão %5.2f   (meta < 150 ms, razão < 5)\n", p1, f1,
                f1 > 0 ? p1 / f1 : 0.0);
    std::printf("novo registro:      %8.2f ms   piso %7.2f ms   razão %5.2f   (meta < 250 ms, razão < 5)\n", p2, f2,
                f2 > 0 ? p2 / f2 : 0.0);
    // The longer median stands for how long the tree's files stay write-locked, since each
    // registration is one transaction.
    std::printf("arquivos presos para gravação: até %.2f ms por registro (espera das outras estações: 3000 ms)\n",
                std::max(p1, p2));
    // The drive map is cleared before the temporary tree is removed on return.
    os::setDriveMapFolder({});
    // Returns 0 whatever the times are: the goals are printed, not enforced.
    return 0;
}

TOLM_BENCH_MAIN(corpo)
