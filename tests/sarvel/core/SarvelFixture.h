#pragma once

#include "sarvel/core/ArvoreDados.h"
#include "sarvel/core/PerfilSarvel.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "platform/db/FbSession.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/FbTestDatabase.h"
#include "platform/os/Paths.h"
#include "platform/os/TestClock.h"
#include "platform/ui/ErrorReporter.h"
#include "platform/ui/ModalRunner.h"
#include "kit/UMensagensTolm.h"
#include "support/TempDir.h"

#include <QDir>
#include <QCoreApplication>
#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace sarveltest {

using namespace Qt::StringLiterals;

// The demo tree, laid out once a day for every test program of this schema and demo data (ctest
// runs each test in a process of its own) and copied for each test. The tree is made under a lock
// in a folder of its own and renamed into place whole; nothing writes to it afterwards.
inline QString arvoreModelo()
{
    static QString caminho;
    if (!caminho.isEmpty()) {
        return caminho;
    }
    const QString nome = u"tolm-sarvel-arvore-%1-%2"_s.arg(sarvel::AssinaturaArvoreDados().left(16),
                                                          QDate::currentDate().toString(u"yyyyMMdd"_s));
    const QString pronta = QDir(QDir::tempPath()).filePath(nome);
    QLockFile trava(pronta + u".lock"_s);
    trava.setStaleLockTime(10 * 60 * 1000);
    if (!trava.lock()) {
        throw std::runtime_error("trava da árvore modelo");
    }
    if (!QFileInfo::exists(pronta)) {
        QTemporaryDir nova(pronta + u"-XXXXXX"_s);
        if (!nova.isValid()) {
            throw std::runtime_error("pasta da árvore modelo");
        }
        sarvel::CriaArvoreDados(nova.path(), true);
        if (!QDir().rename(nova.path(), pronta)) {
            throw std::runtime_error("árvore modelo não foi posta no lugar");
        }
        nova.setAutoRemove(false);
    }
    caminho = pronta;
    return caminho;
}

inline void copiaPasta(const QString& origem, const QString& destino)
{
    QDir().mkpath(destino);
    QDirIterator it(origem, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString alvo = destino + caminho.mid(origem.size());
        if (it.fileInfo().isDir()) {
            QDir().mkpath(alvo);
        } else {
            QFile::copy(caminho, alvo);
        }
    }
}

// The engine that holds the firm's tables in a test.
enum class Motor { Sqlite, Firebird };

inline std::string nomeMotor(const ::testing::TestParamInfo<Motor>& info)
{
    return info.param == Motor::Sqlite ? "Sqlite" : "Firebird";
}

// The demo firm in a Firebird database, laid out through the embedded engine once a day for every
// test program of this schema (ctest runs each test in a process of its own) and copied for each
// test. The file is made under a lock and renamed into place whole.
inline QString baseModeloFirebird()
{
    static QString caminho;
    if (!caminho.isEmpty()) {
        return caminho;
    }
    const QString nome = u"tolm-sarvel-modelo-%1-%2"_s.arg(sarvel::AssinaturaArvoreDados().left(16),
                                                          QDate::currentDate().toString(u"yyyyMMdd"_s));
    const QString pronto = QDir(QDir::tempPath()).filePath(nome + u".FDB"_s);
    QLockFile trava(QDir(QDir::tempPath()).filePath(nome + u".lock"_s));
    trava.setStaleLockTime(10 * 60 * 1000);
    if (!trava.lock()) {
        throw std::runtime_error("trava da base modelo");
    }
    if (!QFile::exists(pronto)) {
        testsupport::TempDir pasta;
        db::FbConnection::Settings s;
        s.database = pasta.file(u"MODELO.FDB"_s);
        s.user = testsupport::fbUser();
        sarvel::CriaArvoreDadosServidor(s, true, true);
        const QString temporario = pronto + u".tmp"_s + QString::number(QCoreApplication::applicationPid());
        const bool copiou = QFile::copy(s.database, temporario) && QFile::rename(temporario, pronto);
        QFile::remove(temporario);
        if (!copiou && !QFile::exists(pronto)) {
            throw std::runtime_error("cópia da base modelo");
        }
    }
    caminho = pronto;
    return caminho;
}

// Every stored sale line (outgoing FATURAI, incoming FATURAID) that disagrees with itself, and
// every line of a note the sale registered (NOTAI of a NOTAC "BA"/"TR" row) whose figures differ
// from its sale line's: one text per fault, empty when all agree. A line agrees with itself when its
// unit discount d is whole cents, "Preco Total" is quantidade × (preco − d) to the cent and, for a
// unit discount, "Valor Desconto Item" is quantidade × d to the cent (none without a discount);
// a discount of the total ("T") is its line's discount.
inline QStringList linhasDiscordantes(db::Connection& c)
{
    QStringList faltas;
    const auto n = [](const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); };
    const auto centavos = [](double v) { return std::llround(v * 10000) % 100 == 0; };
    const auto perto = [](double guardado, double exato) { return std::fabs(guardado - exato) <= 0.005 + 1e-7; };
    for (const QString& tabela : {u"FATURAI"_s, u"FATURAID"_s}) {
        std::unique_ptr<db::ResultSet> r = c.select(
            u"SELECT \"Numero da OF\", \"Item da OF\", \"Quantidade\", \"Preco Unitario\", \"Tipo Desconto Item\", "
            u"\"Valor Desconto Unitario\", \"Valor Desconto Item\", \"Preco Total\" FROM N_VENDAS."_s + tabela, {});
        while (r->next()) {
            const double q = n(r->value(2)), p = n(r->value(3)), d = n(r->value(5)), item = n(r->value(6)),
                         total = n(r->value(7));
            const bool totalDoItem = r->value(4).toString().trimmed() == u"T"_s;
            const bool ok = centavos(total) && centavos(item) && centavos(d)
                            && (totalDoItem ? perto(item, d) : perto(total, q * (p - d)) && perto(item, q * d));
            if (!ok) {
                faltas << u"%1 %2/%3: %4 × (%5 − %6) = %7, desconto do item %8"_s.arg(tabela, r->value(0).toString(),
                                                                                       r->value(1).toString())
                              .arg(q).arg(p).arg(d).arg(total).arg(item);
            }
        }
    }
    std::unique_ptr<db::ResultSet> r = c.select(
        u"SELECT C.\"Numero da OF\", L.\"Item da OF\", L.\"Quantidade\", L.\"Preco Unitario\", "
        u"L.\"Valor Desconto Unitario\", L.\"Valor Desconto Item\", L.\"Preco Total\", N.\"Quantidade\", "
        u"N.\"Preco Unitario\", N.\"Valor Desconto Unitario\", N.\"Valor Desconto Item\", N.\"Preco Total\" "
        u"FROM N_VENDAS.NOTAC C JOIN N_VENDAS.NOTAI N ON N.\"Codigo da Empresa\" = C.\"Codigo da Empresa\" "
        u"AND N.\"Numero do Documento\" = C.\"Numero do Documento\" AND N.\"Serie do Documento\" = C.\"Serie do Documento\" "
        u"JOIN N_VENDAS.FATURAI L ON L.\"Numero da OF\" = C.\"Numero da OF\" AND L.\"Item da OF\" = N.\"Item do Documento\" "
        u"WHERE C.\"Sistema Gerador\" IN ('BA', 'TR')"_s,
        {});
    while (r->next()) {
        for (int i = 2; i < 7; ++i) {
            if (std::llround(n(r->value(i)) * 10000) != std::llround(n(r->value(i + 5)) * 10000)) {
                faltas << u"NOTAI da OF %1 item %2: coluna %3 da nota %4, da venda %5"_s.arg(
                    r->value(0).toString(), r->value(1).toString(), QString::number(i - 1),
                    QString::number(n(r->value(i + 5))), QString::number(n(r->value(i))));
            }
        }
    }
    return faltas;
}

// Every registered note (NOTAC "BA"/"TR", not cancelled) whose postings disagree with its
// instalments (NOTAV) and with who pays them: one text per fault, empty when all agree. The client
// pays a note's instalments unless it moves goods in ("Tipo Movimento Estoque" "E") or its
// exchange left the firm owing ("Valor DebitoCredito" above 0); then the firm pays them.
// - Cash book (MOVCONT "BA" of the note): a receipt ("I") only when the client pays, a payment
//   ("A") only when the firm pays; at most one of each; a receipt is the client's instalments due
//   on or before the emission day in any form but "NP", "CD", "CT", "CL" (and "DE", which one
//   installation counts: either sum), a payment the firm's in any form but "NP" and "CD".
// - Receivable titles (DUPLIC "BA" of the note) only when the client pays, payable titles
//   (TITULOS "BA") only when the firm pays; each names an instalment of the note by its
//   "Sequencia Gerador" and, but for a card's titles (net of the fee) and a bill with an original
//   value, carries its value.
// - Received cheques (CHEQUEC/CHEQUEI "SL" of the note) only when the client pays; each is a
//   "CH"/"CP" instalment of the note with its number and value; the launch's "Valor Total" is
//   their sum.
// Records the firm's other programs have acted on (a title with a payment, a cheque no longer "EM
// ABERTO") freeze what the note had: such a set is not compared.
inline QStringList lancamentosDiscordantes(db::Connection& c)
{
    QStringList faltas;
    const auto cent = [](const QVariant& v) { return v.isNull() ? 0LL : std::llround(v.toDouble() * 100); };
    const auto linhas = [&](const QString& sql, const db::Params& p) {
        QList<QVariantList> rs;
        std::unique_ptr<db::ResultSet> r = c.select(sql, p);
        while (r->next()) {
            QVariantList l;
            for (int i = 0; i < r->columns().size(); ++i) {
                l << r->value(i);
            }
            rs << l;
        }
        return rs;
    };
    const QList<QVariantList> notas = linhas(
        u"SELECT \"Codigo da Empresa\", \"Numero do Documento\", \"Serie do Documento\", \"Codigo do Documento\", "
        u"\"Tipo do Documento\", \"Tipo Movimento Estoque\", \"Valor DebitoCredito\", \"Data de Emissao\" "
        u"FROM N_VENDAS.NOTAC WHERE \"Sistema Gerador\" IN ('BA', 'TR') "
        u"AND (\"Situacao\" IS NULL OR \"Situacao\" <> 'C')"_s,
        {});
    for (const QVariantList& n : notas) {
        const QString empresa = n[0].toString(), numero = n[1].toString(), codigo = n[3].toString(),
                      tipo = n[4].toString();
        const bool firmaPaga = n[5].toString() == u"E"_s || cent(n[6]) > 0;
        const QDate emissao = n[7].toDate();
        const QString nome = u"nota %1/%2/%3 (%4)"_s.arg(empresa, tipo, numero,
                                                        firmaPaga ? u"a firma paga"_s : u"o cliente paga"_s);
        struct Parcela { QString forma, cheque; QDate data; long long valor; bool original; };
        QMap<int, Parcela> parcelas;
        for (const QVariantList& p : linhas(
                 u"SELECT \"Sequencia\", \"Forma de Pagamento\", \"Data\", \"Valor\", \"Numero_Cheque\", "
                 u"\"Duplicata_VrOriginal\" FROM N_VENDAS.NOTAV WHERE \"Codigo da Empresa\" = :e "
                 u"AND \"Numero do Documento\" = :n AND \"Serie do Documento\" = :s"_s,
                 {{u"e"_s, empresa}, {u"n"_s, numero}, {u"s"_s, n[2]}})) {
            parcelas.insert(p[0].toString().toInt(),
                            {p[1].toString(), p[4].toString(), p[2].toDate(), cent(p[3]), cent(p[5]) > 0});
        }
        // Cash book.
        long long recebe = 0, recebeDE = 0, paga = 0;
        for (const Parcela& p : parcelas) {
            if (!p.data.isValid() || p.data > emissao) {
                continue;
            }
            if (!QStringList{u"NP"_s, u"CD"_s, u"CT"_s, u"CL"_s, u"DE"_s}.contains(p.forma)) {
                recebe += p.valor;
            }
            if (!QStringList{u"NP"_s, u"CD"_s, u"CT"_s, u"CL"_s}.contains(p.forma)) {
                recebeDE += p.valor;
            }
            if (p.forma != u"NP"_s && p.forma != u"CD"_s) {
                paga += p.valor;
            }
        }
        int recebimentos = 0, pagamentos = 0;
        for (const QVariantList& m : linhas(
                 u"SELECT \"Tipo do Lancamento\", \"Valor\" FROM N_CTACOR.MOVCONT WHERE \"Sistema Gerador\" = 'BA' "
                 u"AND \"Empresa Gerador\" = :e AND \"Tipo do Documento\" = :t AND \"Numero do Documento\" = :n "
                 u"AND \"Tipo do Lancamento\" IN ('I', 'A')"_s,
                 {{u"e"_s, empresa}, {u"t"_s, tipo}, {u"n"_s, numero}})) {
            const bool recebimento = m[0].toString() == u"I"_s;
            ++(recebimento ? recebimentos : pagamentos);
            if (recebimento == firmaPaga) {
                faltas << nome + (recebimento ? u": recebimento no caixa"_s : u": pagamento no caixa"_s);
            } else if (recebimento ? (cent(m[1]) < std::min(recebe, recebeDE) || cent(m[1]) > std::max(recebe, recebeDE))
                                   : cent(m[1]) != paga) {
                faltas << nome + u": caixa de %1 centavos, parcelas no ato %2"_s.arg(cent(m[1])).arg(recebimento ? recebe : paga);
            }
        }
        if (recebimentos > 1 || pagamentos > 1) {
            faltas << nome + u": %1 recebimentos e %2 pagamentos no caixa"_s.arg(recebimentos).arg(pagamentos);
        }
        // Titles: sequence, value, payment form of each; compared only when none was paid.
        const auto confereTitulos = [&](const QList<QVariantList>& titulos, bool dele, const QString& livro) {
            for (const QVariantList& t : titulos) {
                if (cent(t[1]) != cent(t[2])) {
                    return;
                }
            }
            for (const QVariantList& t : titulos) {
                const int seq = t[0].toString().toInt();
                if (!dele) {
                    faltas << nome + u": título %1 da parcela %2"_s.arg(livro).arg(seq);
                } else if (!parcelas.contains(seq)) {
                    faltas << nome + u": título %1 de uma parcela %2 que a nota não tem"_s.arg(livro).arg(seq);
                } else if (!QStringList{u"CT"_s, u"CL"_s, u"CD"_s}.contains(t[3].toString()) && !parcelas[seq].original
                           && cent(t[1]) != parcelas[seq].valor) {
                    faltas << nome + u": título %1 da parcela %2 de %3 centavos, a parcela %4"_s.arg(livro).arg(seq).arg(
                                  cent(t[1])).arg(parcelas[seq].valor);
                }
            }
        };
        confereTitulos(linhas(u"SELECT \"Sequencia Gerador\", \"Valor do Documento\", \"Saldo do Documento\", "
                              u"\"Tipo do Pagamento\" FROM N_CTAREC.DUPLIC WHERE \"Sistema Gerador\" = 'BA' "
                              u"AND \"Codigo da Empresa\" = :e AND \"Numero Docto Gerador\" = :n "
                              u"AND \"Tipo Docto Gerador\" IN (:t, :c)"_s,
                              {{u"e"_s, empresa}, {u"n"_s, numero}, {u"t"_s, tipo}, {u"c"_s, codigo}}),
                       !firmaPaga, u"a receber"_s);
        confereTitulos(linhas(u"SELECT \"Sequencia Gerador\", \"Valor do Documento\", \"Saldo do Documento\", "
                              u"\"Tipo do Pagamento\" FROM N_CTAPAG.TITULOS WHERE \"Sistema Gerador\" = 'BA' "
                              u"AND \"Codigo da Empresa\" = :e AND \"Codigo do Documento\" = :c "
                              u"AND \"Lancamento Gerador\" = :n"_s,
                              {{u"e"_s, empresa}, {u"n"_s, numero}, {u"c"_s, codigo}}),
                       firmaPaga, u"a pagar"_s);
        // Received cheques.
        for (const QVariantList& l : linhas(
                 u"SELECT \"Numero do Lancamento\", \"Valor Total\" FROM N_CHEQREC.CHEQUEC WHERE \"Sistema Gerador\" = 'SL' "
                 u"AND \"Codigo da Empresa\" = :e AND \"Tipo Docto Gerador\" = :t AND \"Numero Docto Gerador\" = :n"_s,
                 {{u"e"_s, empresa}, {u"t"_s, tipo}, {u"n"_s, numero}})) {
            const QList<QVariantList> cheques = linhas(
                u"SELECT \"Sequencia do Cheque\", \"Numero_Cheque\", \"Valor\", \"Situacao\" FROM N_CHEQREC.CHEQUEI "
                u"WHERE \"Numero do Lancamento\" = :k"_s,
                {{u"k"_s, l[0]}});
            long long soma = 0;
            bool abertos = true;
            for (const QVariantList& q : cheques) {
                soma += cent(q[2]);
                abertos = abertos && q[3].toString() == u"EM ABERTO"_s;
            }
            if (!abertos) {
                continue;
            }
            if (firmaPaga) {
                faltas << nome + u": lançamento %1 de cheques recebidos"_s.arg(l[0].toString());
                continue;
            }
            if (soma != cent(l[1])) {
                faltas << nome + u": lançamento de cheques %1 de %2 centavos, os cheques somam %3"_s.arg(
                              l[0].toString()).arg(cent(l[1])).arg(soma);
            }
            for (const QVariantList& q : cheques) {
                const int seq = q[0].toInt();
                const Parcela p = parcelas.value(seq);
                if (!parcelas.contains(seq) || (p.forma != u"CH"_s && p.forma != u"CP"_s) || p.cheque != q[1].toString()
                    || p.valor != cent(q[2])) {
                    faltas << nome + u": cheque %1 (sequência %2) não é uma parcela em cheque da nota"_s.arg(
                                  q[1].toString()).arg(seq);
                }
            }
        }
    }
    return faltas;
}

// Per order line ("pedido/item"): its "Quantidade Faturada" less the quantities of the stored sale
// lines (FATURAI) that bill it, in thousandths of a unit. What is left was billed by the firm's
// other programs.
inline std::map<QString, long long> faturadoForaDasVendas(db::Connection& c)
{
    std::map<QString, long long> fora;
    std::unique_ptr<db::ResultSet> r = c.select(
        u"SELECT P.\"Numero do Pedido\", P.\"Item do Pedido\", P.\"Quantidade Faturada\", "
        u"(SELECT SUM(L.\"Quantidade\") FROM N_VENDAS.FATURAI L WHERE L.\"Numero Pedido_Orcamento\" = P.\"Numero do Pedido\" "
        u"AND L.\"Item Pedido_Orcamento\" = P.\"Item do Pedido\") FROM N_VENDAS.PEDIDOI P"_s,
        {});
    while (r->next()) {
        const auto milesimos = [](const QVariant& v) { return v.isNull() ? 0LL : std::llround(v.toDouble() * 1000); };
        fora[r->value(0).toString().trimmed() + u'/' + QString::number(r->value(1).toInt())] =
            milesimos(r->value(2)) - milesimos(r->value(3));
    }
    return fora;
}

// A station on a fresh copy of the demo firm, with the data drive X mapped in the same temporary
// folder (the firm's files), the program folder beside it, a fixed clock and a script that must
// answer every dialog. The tables are on the SQLite tree of drive X, or (Motor::Firebird) in a
// copy of the demo database reached through the Firebird server of build/firebird-server.env
// (TOLM_FB_SERVER), or through the embedded engine when no server is configured.
//
// A test that runs on both engines derives from SarvelMotorTest, uses TEST_P and lists the
// engines with INSTANTIATE_TEST_SUITE_P(Motores, Suite, sarveltest::motores(), nomeMotor).
// outraEstacao() is another station on the same tables (another session of the engine).
template <class Base>
class SarvelBase : public Base
{
protected:
    virtual Motor motor() const { return Motor::Sqlite; }
    bool ehFirebird() const { return motor() == Motor::Firebird; }

    void SetUp() override
    {
        QDir().mkpath(m_dir.path() + u"/programa"_s);
        if (ehFirebird()) {
            QDir().mkpath(m_dir.path() + u"/drives/X/Sistemas/CADASTRO"_s);
            const QString pasta = m_dir.path() + u"/base"_s;
            QDir().mkpath(pasta);
            // The server's own user opens the copy.
            QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7711));
            QFile::setPermissions(pasta, QFileDevice::Permissions(0x7777));
            m_base = pasta + u"/SARVEL.FDB"_s;
            if (!QFile::copy(baseModeloFirebird(), m_base)) {
                FAIL() << "não foi possível copiar a base modelo";
            }
            QFile::setPermissions(m_base, QFileDevice::Permissions(0x6666));
        } else {
            copiaPasta(arvoreModelo(), m_dir.path() + u"/drives/X"_s);
        }
        os::setDriveMapFolder(m_dir.path() + u"/drives"_s);
        os::setProgramFolder(m_dir.path() + u"/programa"_s);
        sarvel::Sys = sarvel::TSys();
        kit::definePerfil(sarvel::PerfilSarvel());
        sarvel::LetraDrive = u"X"_s;
        m_dm = std::make_unique<sarvel::TDM_Cupom>();
        conecta(*m_dm);
        ui::ModalRunner::clearRecords();
        // The demo's orders billed by the firm's other programs.
        m_faturadoFora = faturadoForaDasVendas(*outraEstacao());
        // As the program's start routes them: what an editor refuses is said in the message box.
        m_mostraErroAnterior = ui::defineMostraErro([](const QString& texto) { kit::TMensagens::MSG_Erro(texto); });
    }

    void TearDown() override
    {
        // Whatever the test stored: every sale line agrees with itself and with its note's line.
        if (m_conferirLinhas && m_dm && !::testing::Test::HasFatalFailure()) {
            QStringList faltas;
            try {
                faltas = linhasDiscordantes(*outraEstacao());
            } catch (const std::exception& e) {
                faltas << QString::fromUtf8(e.what());
            }
            EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
        }
        // Whatever the test registered: every note's postings agree with its instalments and with
        // who pays them.
        if (m_conferirLancamentos && m_dm && !::testing::Test::HasFatalFailure()) {
            QStringList faltas;
            try {
                faltas = lancamentosDiscordantes(*outraEstacao());
            } catch (const std::exception& e) {
                faltas << QString::fromUtf8(e.what());
            }
            EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
        }
        // Every order line has billed what the stored sale lines that bill it hold, besides what
        // the firm's other programs billed.
        if (m_dm && !::testing::Test::HasFatalFailure()) {
            QStringList faltas;
            try {
                for (const auto& [linha, fora] : faturadoForaDasVendas(*outraEstacao())) {
                    const auto esperado = m_faturadoFora.find(linha);
                    const long long antes = esperado == m_faturadoFora.end() ? 0 : esperado->second;
                    if (fora != antes) {
                        faltas << u"PEDIDOI %1: faturado %2 além das vendas, esperado %3 (milésimos)"_s.arg(linha)
                                      .arg(fora)
                                      .arg(antes);
                    }
                }
            } catch (const std::exception& e) {
                faltas << QString::fromUtf8(e.what());
            }
            EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
        }
        m_dm.reset();
        ui::defineMostraErro(std::move(m_mostraErroAnterior));
        EXPECT_TRUE(m_script.errors().isEmpty()) << m_script.errors().join(u'\n').toStdString();
        EXPECT_FALSE(m_script.hasSteps()) << "dialogs expected but not shown";
        os::setDriveMapFolder({});
        os::setProgramFolder({});
    }

    // The attachment settings of this test's Firebird database.
    db::FbConnection::Settings servidor() const
    {
        db::FbConnection::Settings s;
        s.database = m_base;
        s.server = testsupport::fbServer();
        s.user = testsupport::fbUser();
        s.password = testsupport::fbPassword();
        return s;
    }

    // Another station on the same tables.
    std::unique_ptr<db::Connection> outraEstacao() const
    {
        if (ehFirebird()) {
            db::FbSession::Options opcoes;
            opcoes.settings = servidor();
            return std::make_unique<db::FbSession>(opcoes);
        }
        return std::make_unique<db::SqliteSession>(raiz());
    }

    // Binds a data module to this test's tables, as SetUp binds m_dm.
    void conecta(sarvel::TDM_Cupom& dm) const
    {
        if (ehFirebird()) {
            dm.ConectaServidor(servidor());
        } else {
            dm.ConectaSessao(raiz());
        }
    }
    // The program started again on the same tables: a new data module (the old one ends first,
    // removing its connection row).
    void reconecta()
    {
        m_dm.reset();
        m_dm = std::make_unique<sarvel::TDM_Cupom>();
        conecta(*m_dm);
    }
    // The first value of the first row, read by another station (what is committed).
    QVariant valorOutra(const QString& sql, const db::Params& params = {}) const
    {
        const std::unique_ptr<db::Connection> outra = outraEstacao();
        std::unique_ptr<db::ResultSet> r = outra->select(sql, params);
        return r->next() ? r->value(0) : QVariant();
    }

    // Answers the next message box containing `texto` with Ok.
    void esperaMensagem(const QString& texto) { m_script.expect(u"Mensagens"_s, texto).press(u"&Ok"_s); }
    // Texts of the dialogs shown so far.
    QStringList mostradas() const
    {
        QStringList textos;
        for (const ui::ModalRecord& r : ui::ModalRunner::records()) {
            textos << r.text;
        }
        return textos;
    }
    QString raiz() const { return os::driveRoot(u'X'); }

    // A test that stores a line on purpose as another program might (one that disagrees with
    // itself) turns the check of TearDown off.
    bool m_conferirLinhas = true;
    // A test that stores a note's postings on purpose as another program might turns the check of
    // the notes' postings off.
    bool m_conferirLancamentos = true;
    // An order line a test writes with a quantity billed by another program of the firm (no sale
    // line of this tree bills it): the after-test check of billed quantities counts it.
    void faturadoFora(const QString& pedido, int item, double quantidade)
    {
        m_faturadoFora[pedido + u'/' + QString::number(item)] = std::llround(quantidade * 1000);
    }
    std::map<QString, long long> m_faturadoFora;
    testsupport::TempDir m_dir{testsupport::TempDir::Servidor};
    QString m_base;
    os::TestClock m_relogio{QDateTime(QDate(2021, 3, 15), QTime(9, 30, 5))};
    ui::ModalScript m_script;
    ui::ScriptScope m_scope{m_script};
    std::function<void(const QString&)> m_mostraErroAnterior;
    std::unique_ptr<sarvel::TDM_Cupom> m_dm;
};

// The SQLite tree only.
class SarvelTest : public SarvelBase<::testing::Test>
{
};

// Both engines: the suite is instantiated with motores().
class SarvelMotorTest : public SarvelBase<::testing::TestWithParam<Motor>>
{
protected:
    // A TEST_F of such a suite (no engine given) runs on the SQLite tree.
    Motor motor() const override
    {
        const ::testing::TestInfo* teste = ::testing::UnitTest::GetInstance()->current_test_info();
        return teste != nullptr && teste->value_param() != nullptr ? GetParam() : Motor::Sqlite;
    }
};

inline auto motores()
{
    return ::testing::Values(Motor::Sqlite, Motor::Firebird);
}

} // namespace sarveltest
