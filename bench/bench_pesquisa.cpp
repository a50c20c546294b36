// The client search on 100,000 clients, on each engine: opening the search window (every row
// loaded, the grid shown) and one prefix-search keystroke. Goal: under 100 ms each.
//
//     QT_QPA_PLATFORM=offscreen build/bin/tolm_bench_pesquisa

#include "kit/GatewayCadastro.h"
#include "kit/Programa.h"
#include "kit/UPesquisaModelo.h"
#include "platform/db/FbConnection.h"
#include "platform/db/FieldType.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteSession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

const int clientes = 100000;

class Gateway final : public kit::GatewayCadastro
{
public:
    explicit Gateway(db::Connection& c) : consulta(c) {}
    bool lockRecord(db::DataSet&, kit::OperacaoCadastro, bool) override { return false; }
    db::Query* consultaGeral() override { return &consulta; }
    db::Query consulta;
};

QString nome(int i)
{
    static const char* primeiros[] = {"ARMAZEM", "BAZAR", "CASA", "DEPOSITO", "EMPORIO", "FERRAGENS", "MERCADO", "PADARIA"};
    return QStringLiteral("%1 %2 LTDA").arg(QString::fromLatin1(primeiros[i % 8])).arg(i, 6, 10, QLatin1Char('0'));
}

void mede(const char* motor, db::Connection& conexao, const QString& tabela, const QString& coluna, bool aspas)
{
    kit::PerfilPrograma perfil;
    perfil.pesquisaColunaEntreAspas = aspas;
    perfil.pesquisaComEdit = aspas;
    kit::definePerfil(perfil);
    Gateway gateway(conexao);
    kit::defineGatewayCadastro(&gateway);
    const QString q = aspas ? QStringLiteral("\"") : QString();
    const QString colunas = QStringLiteral("select D.%1Codigo%1, D.%2 from %3 D ").arg(q, aspas ? QStringLiteral("\"Razao Social\"") : coluna, tabela);
    QElapsedTimer relogio;
    relogio.start();
    {
        kit::TfrmPesquisaModelo form;
        form.SetCmdTodos(colunas + QStringLiteral("order by D.%1").arg(aspas ? QStringLiteral("\"Razao Social\"") : coluna));
        form.SetCmdSelect(colunas);
        form.SetCmdWhere(aspas ? QStringLiteral("where (Upper(D.\"") : QStringLiteral("where (UPPER(D."));
        form.SetCmdOrderBy(QStringLiteral("order by D.%1").arg(aspas ? QStringLiteral("\"Razao Social\"") : coluna));
        form.SetCampoPadrao(aspas ? QStringLiteral("Razao Social") : coluna);
        form.show();
        QApplication::processEvents();
        const qint64 abrir = relogio.elapsed();
        relogio.restart();
        form.Localiza()->SetVrPesquisa(QStringLiteral("merc"));
        form.Localiza()->Localiza();
        QApplication::processEvents();
        const qint64 tecla = relogio.elapsed();
        std::printf("%-8s abrir a pesquisa: %5lld ms   uma tecla (\"merc\"): %5lld ms   (%d linhas achadas)\n", motor,
                    static_cast<long long>(abrir), static_cast<long long>(tecla), gateway.consulta.recordCount());
    }
    {
        // Where the keystroke's time goes: the search statement alone, its count, a screenful.
        db::Query& q = gateway.consulta;
        q.close();
        relogio.restart();
        q.open();
        const qint64 abre = relogio.restart();
        const int total = q.recordCount();
        const qint64 conta = relogio.restart();
        auto leitor = q.openReader();
        for (int i = 0; i < 100 && leitor->next(); ++i) {
        }
        const qint64 tela = relogio.restart();
        std::printf("%-8s   a consulta da tecla: abrir %lld ms, contar %lld ms (%d), 100 linhas %lld ms\n", motor,
                    static_cast<long long>(abre), static_cast<long long>(conta), total, static_cast<long long>(tela));
        q.close();
    }
    kit::defineGatewayCadastro(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir pasta;

    {
        QDir(pasta.path()).mkpath(QStringLiteral("Sistemas/CADASTRO"));
        db::SqliteSession::Options options;
        options.root = pasta.path();
        options.aliases = {QStringLiteral("N_CADASTRO")};
        db::SqliteSession sessao(options);
        db::ColumnInfo codigo{QStringLiteral("Codigo"), db::FieldType::String, 6};
        db::ColumnInfo razao{QStringLiteral("Razao Social"), db::FieldType::String, 40};
        sessao.execute(db::SqliteSession::createTableSql(QStringLiteral(":N_CADASTRO:Destinat"), {codigo, razao}, {codigo.name}));
        sessao.beginTransaction();
        for (int i = 0; i < clientes; ++i) {
            sessao.execute(QStringLiteral("insert into \":N_CADASTRO:Destinat\" (\"Codigo\", \"Razao Social\") values (:c, :r)"),
                           {{QStringLiteral("c"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))}, {QStringLiteral("r"), nome(i)}});
        }
        sessao.commit();
        mede("SQLite", sessao, QStringLiteral("\":N_CADASTRO:Destinat\""), QString(), true);
    }
    {
        db::FbConnection::CreateOptions criar;
        criar.database = pasta.filePath(QStringLiteral("BENCH.FDB"));
        criar.lines = {QStringLiteral("USER 'SYSDBA'"), QStringLiteral("PASSWORD ''"), QStringLiteral("PAGE_SIZE 8192"),
                       QStringLiteral("DEFAULT CHARACTER SET WIN1252")};
        db::FbConnection::createDatabase(criar);
        db::FbConnection::Settings s;
        s.database = criar.database;
        db::FbConnection fb(s);
        fb.execute(QStringLiteral("create table CAD_DESTINAT (CODIGO varchar(6) not null primary key, RAZAO_SOCIAL varchar(40))"));
        fb.beginTransaction();
        for (int i = 0; i < clientes; ++i) {
            fb.execute(QStringLiteral("insert into CAD_DESTINAT (CODIGO, RAZAO_SOCIAL) values (:c, :r)"),
                       {{QStringLiteral("c"), QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'))}, {QStringLiteral("r"), nome(i)}});
        }
        fb.commit();
        mede("Firebird", fb, QStringLiteral("CAD_DESTINAT"), QStringLiteral("RAZAO_SOCIAL"), false);
    }
    return 0;
}
