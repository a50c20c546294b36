// The client search (TfrmPesquisaCliente) on 100,000 clients of the firm's client table, laid out
// by the program's own schema, on each engine: the SQLite data tree, Firebird through the embedded
// engine and, when build/firebird-server.env is sourced (TOLM_FB_SERVER), the Firebird server.
// Timed, wall and CPU of this process, median and worst over the runs: opening the search window
// and one prefix-search keystroke in its edit ("m", "merc", "joão"), each to the rows drawn and
// to the position panel's total ("n de total", counted once the rows are drawn). Then where a keystroke's time goes: the statement and its first batch,
// the count of its rows, the first screenful read. Goal: under 100 ms each.
//
//     QT_QPA_PLATFORM=offscreen build/bin/tolm_bench_pesquisa [runs [sqlite,firebird,servidor]]

#include "FalhaBench.h"
#include "sarvel/core/ArvoreDados.h"
#include "sarvel/core/PerfilSarvel.h"
#include "sarvel/core/UPesquisaCliente.h"

#include "platform/db/FbSession.h"
#include "platform/db/Query.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/TransactionGuard.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanelBar.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Clientes = 100000;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

QString carga()
{
    QFile f(u"/proc/loadavg"_s);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(u' ', 0, 2) : u"?"_s;
}

struct Amostras
{
    std::vector<double> parede, cpu;
    void mais(double p, double c)
    {
        parede.push_back(p);
        cpu.push_back(c);
    }
};

double mediana(std::vector<double> v)
{
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void mostra(const char* motor, const char* oque, const Amostras& a)
{
    std::printf("%-9s %-22s parede %7.1f ms (pior %7.1f)   cpu %7.1f ms\n", motor, oque, mediana(a.parede),
                *std::max_element(a.parede.begin(), a.parede.end()), mediana(a.cpu));
}

// Times one step: wall and CPU of this process.
void mede(Amostras& a, const std::function<void()>& passo)
{
    QElapsedTimer relogio;
    const double c0 = cpuMs();
    relogio.start();
    passo();
    a.mais(double(relogio.nsecsElapsed()) / 1e6, cpuMs() - c0);
}

QString codigo(int i)
{
    static const char digitos[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString c;
    for (int k = 0; k < 4; ++k) {
        c.prepend(QLatin1Char(digitos[i % 36]));
        i /= 36;
    }
    return c;
}

// 100,000 clients: 16 kinds of shop (two of them start with "MERC", one with "JOÃO"), one in 50
// inactive, one in 40 of a kind the search leaves out.
void preenche(db::Connection& c)
{
    static const char* primeiros[] = {"ARMAZÉM", "BAZAR", "CASA", "DEPÓSITO", "EMPÓRIO", "FERRAGENS", "MERCADO",
                                      "PADARIA", "JOÃO", "AÇOUGUE", "ÓTICA", "LOJA", "MERCEARIA", "DROGARIA",
                                      "PAPELARIA", "AUTO PEÇAS"};
    static const char* segundos[] = {"SILVA", "SOUZA", "OLIVEIRA", "PEREIRA", "LIMA", "CARVALHO", "GONÇALVES", "ROCHA"};
    static const char* cidades[] = {"PIRACICABA", "CAMPINAS", "LIMEIRA", "SÃO PAULO", "RIO CLARO"};
    db::TransactionGuard guarda(c);
    const QString sql =
        u"INSERT INTO \":N_CADASTRO:Destinat\" (\"Codigo\", \"Tipo\", \"Nome Fantasia EmitDest\", \"Razao Social\", "
        "\"Endereco\", \"Bairro\", \"CEP\", \"Cidade\", \"UF\", \"CGC\", \"IE\", \"Telefone\", \"Contato\", "
        "\"Tipo Pessoa\", \"Inativo\", \"Pais\", \"Endereco_Eletronico\") "
        "VALUES (:c, :t, :f, :r, :e, 'CENTRO', '13400-000', :ci, 'SP', :g, 'ISENTO', '(19) 3422-0000', 'GERENTE', "
        "'JURIDICA', :i, 'BRASIL', 'contato@exemplo.com.br')"_s;
    for (int i = 0; i < Clientes; ++i) {
        const QString primeiro = QString::fromUtf8(primeiros[(i * 7) % 16]);
        const QString segundo = QString::fromUtf8(segundos[(i / 16) % 8]);
        c.execute(sql, {{u"c"_s, codigo(i)},
                        {u"t"_s, i % 40 == 0 ? u"T"_s : (i % 3 == 0 ? u"F"_s : u"C"_s)},
                        {u"f"_s, (primeiro + u" "_s + segundo).left(20)},
                        {u"r"_s, u"%1 %2 %3 LTDA"_s.arg(primeiro, segundo).arg(i, 6, 10, QLatin1Char('0'))},
                        {u"e"_s, u"RUA %1, %2"_s.arg(segundo).arg(i % 900 + 1)},
                        {u"ci"_s, QString::fromUtf8(cidades[i % 5])},
                        {u"g"_s, u"%1.%2/0001-00"_s.arg(i / 1000, 5, 10, QLatin1Char('0')).arg(i % 1000, 3, 10, QLatin1Char('0'))},
                        {u"i"_s, i % 50 == 0 ? u"S"_s : (i % 2 ? u""_s : u"N"_s)}});
    }
    guarda.commit();
}

void tecla(sarvel::TfrmPesquisaCliente& form, const QString& texto)
{
    form.Edit->setText(texto);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, texto.right(1));
    QApplication::sendEvent(form.Edit, &solta);
}

// Notes the time of the grid's first painting after start(): the rows on screen.
class Pintura : public QObject
{
public:
    void start()
    {
        m_relogio.start();
        m_cpu0 = cpuMs();
        m_parede = m_cpu = -1;
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && m_parede < 0) {
            m_parede = double(m_relogio.nsecsElapsed()) / 1e6;
            m_cpu = cpuMs() - m_cpu0;
        }
        return false;
    }
    // The time to the painting, and to the end when the grid was not painted at all.
    void anota(Amostras& linhas, Amostras& total)
    {
        const double p = double(m_relogio.nsecsElapsed()) / 1e6;
        const double c = cpuMs() - m_cpu0;
        total.mais(p, c);
        linhas.mais(m_parede < 0 ? p : m_parede, m_parede < 0 ? c : m_cpu);
    }

private:
    QElapsedTimer m_relogio;
    double m_cpu0 = 0, m_parede = -1, m_cpu = -1;
};

// Until the grid is drawn and the position panel has its total.
void esperaTotal(sarvel::TfrmPesquisaCliente& form)
{
    QApplication::processEvents();
    while (form.barraStatus->panelText(form.painelPosicao()).endsWith(u"..."_s)) {
        QApplication::processEvents();
    }
}

void bancada(const char* motor, db::Connection& conexao, int vezes)
{
    std::printf("%s: carga antes %s\n", motor, qPrintable(carga()));
    const QStringList teclas{u"m"_s, u"merc"_s, u"joão"_s};
    Amostras abrir, abrirTotal;
    std::vector<Amostras> porTecla(size_t(teclas.size())), porTeclaTotal(size_t(teclas.size()));
    QString achados;
    for (int v = 0; v < vezes; ++v) {
        db::Query consulta(conexao);
        Pintura pintura;
        std::unique_ptr<sarvel::TfrmPesquisaCliente> form;
        pintura.start();
        form = std::make_unique<sarvel::TfrmPesquisaCliente>(nullptr, &consulta);
        form->cxGrid->view()->viewport()->installEventFilter(&pintura);
        form->show();
        esperaTotal(*form);
        pintura.anota(abrir, abrirTotal);
        if (v == 0) {
            achados = form->barraStatus->panelText(form->painelPosicao());
        }
        for (qsizetype t = 0; t < teclas.size(); ++t) {
            pintura.start();
            tecla(*form, teclas[t]);
            esperaTotal(*form);
            pintura.anota(porTecla[size_t(t)], porTeclaTotal[size_t(t)]);
            if (v == 0) {
                achados += u" | "_s + teclas[t] + u": "_s + form->barraStatus->panelText(form->painelPosicao());
            }
        }
    }
    mostra(motor, "abrir: linhas", abrir);
    mostra(motor, "abrir: com o total", abrirTotal);
    for (qsizetype t = 0; t < teclas.size(); ++t) {
        mostra(motor, qPrintable(u"tecla \"%1\": linhas"_s.arg(teclas[t])), porTecla[size_t(t)]);
        mostra(motor, qPrintable(u"tecla \"%1\": com total"_s.arg(teclas[t])), porTeclaTotal[size_t(t)]);
    }
    std::printf("%-9s posição mostrada: %s\n", motor, qPrintable(achados));

    // Where the time goes: the statements the window runs, on a query of their own.
    sarvel::TfrmPesquisaCliente modelo(nullptr, nullptr);
    const kit::TLocaliza& l = *modelo.Localiza();
    struct Parte
    {
        const char* nome;
        QString sql, valor;
    };
    kit::TLocaliza pesquisa;
    pesquisa.SetCmdSelect(l.CmdSelect());
    pesquisa.SetCmdWhere(l.CmdWhere());
    pesquisa.SetCmdOrderBy(l.CmdOrderBy());
    pesquisa.SetCampo(l.CampoPadrao());
    for (const Parte& p : {Parte{"todos", l.CmdTodos(), {}}, Parte{"\"merc\"", {}, u"merc"_s}}) {
        Amostras abre, conta, tela;
        for (int v = 0; v < vezes; ++v) {
            db::Query q(conexao);
            pesquisa.SetConsulta(&q);
            pesquisa.SetVrPesquisa(p.valor);
            mede(abre, [&] {
                if (p.valor.isEmpty()) {
                    pesquisa.SetCmdTodos(p.sql);
                    pesquisa.ExibirTodos();
                } else {
                    pesquisa.Localiza();
                }
            });
            mede(tela, [&] {
                auto leitor = q.openReader();
                for (int i = 0; i < 100 && leitor->next(); ++i) {
                }
            });
            mede(conta, [&] { q.recordCount(); });
        }
        std::printf("%-9s   consulta %-7s: comando %6.1f ms, 100 linhas %6.1f ms, contagem %6.1f ms (cpu %5.1f/%5.1f/%5.1f)\n",
                    motor, p.nome, mediana(abre.parede), mediana(tela.parede), mediana(conta.parede),
                    mediana(abre.cpu), mediana(tela.cpu), mediana(conta.cpu));
    }
    std::printf("%s: carga depois %s\n\n", motor, qPrintable(carga()));
}

db::FbConnection::Settings baseFirebird(const QString& pasta, const QString& servidor)
{
    db::FbConnection::Settings s;
    s.database = QDir(pasta).filePath(u"BENCH.FDB"_s);
    s.server = servidor;
    const QString usuario = qEnvironmentVariable("TOLM_FB_USER");
    s.user = usuario.isEmpty() ? u"SYSDBA"_s : usuario;
    s.password = servidor.isEmpty() ? QString() : qEnvironmentVariable("TOLM_FB_PASSWORD");
    return s;
}

void firebird(const char* motor, const QString& servidor, int vezes)
{
    QTemporaryDir pasta;
    // The server's own user creates and opens the file.
    QFile::setPermissions(pasta.path(), QFileDevice::Permissions(0x7777));
    const db::FbConnection::Settings s = baseFirebird(pasta.path(), servidor);
    sarvel::CriaArvoreDadosServidor(s, false, true);
    db::FbSession::Options opcoes;
    opcoes.settings = s;
    db::FbSession sessao(opcoes);
    preenche(sessao);
    bancada(motor, sessao, vezes);
}

} // namespace

static int corpo(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int vezes = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 11;
    const QString motores = argc > 2 ? QString::fromLocal8Bit(argv[2]) : u"sqlite,firebird,servidor"_s;
    kit::definePerfil(sarvel::PerfilSarvel());
    if (motores.contains(u"sqlite"_s)) {
        QTemporaryDir pasta;
        sarvel::CriaArvoreDados(pasta.path(), false);
        db::SqliteSession sessao(pasta.path());
        preenche(sessao);
        bancada("SQLite", sessao, vezes);
    }
    if (motores.contains(u"firebird"_s)) {
        firebird("Firebird", QString(), vezes);
    }
    const QString servidor = qEnvironmentVariable("TOLM_FB_SERVER");
    if (!servidor.isEmpty() && motores.contains(u"servidor"_s)) {
        firebird("Servidor", servidor, vezes);
    }
    return 0;
}

TOLM_BENCH_MAIN(corpo)
