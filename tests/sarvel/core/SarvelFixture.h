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
