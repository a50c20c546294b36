/*
 * Checks a user code and password against the Usuarios table and, at login, fills the session
 * record Sys and the user's control number for the day. ChecaUsuario loads the user's row into the
 * F fields and, outside supervisor mode, fills the company lists through carregaEmpresas.
 * ChecaSenha relies on FUsuarioAceito, which only an accepted ChecaUsuario sets, and in login mode
 * writes Sys and calls GravaControleDia. Refusals are thrown as Recusa; each public check catches
 * every std::exception, passes it to kit::MostraExcecao and answers false. ChecaUsuarioSarvel
 * adapts one TChecaUsuario to the kit's user dialog, and RegistraChecaUsuario installs it as that
 * dialog's factory.
 */
#include "sarvel/core/TChecaUsuario.h"

#include "sarvel/core/TDados.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "kit/ChecaUsuario.h"
#include "kit/RotinasComuns.h"
#include "kit/U_CPP013.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/os/Clock.h"
#include "platform/text/Format.h"
#include "platform/ui/ModalRunner.h"

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// A refusal whose message the check shows itself.
struct Recusa : std::runtime_error
{
    // The text reaches std::runtime_error as UTF-8 bytes, so the handlers in this file receive it
    // through what().
    explicit Recusa(const QString& texto) : std::runtime_error(texto.toStdString()) {}
};

} // namespace

// Answers the stored code in FormataTexto's four-place "N" form. This is the value bound to
// :pChapa and written to Sys, not the raw text given to ChecaUsuario.
QString TChecaUsuario::UserCodigo() const
{
    return FormataTexto(FUserCodigo, 4, u"N"_s);
}

bool TChecaUsuario::ChecaUsuario(const QString& Codigo)
{
    // Cleared first so that any refusal below leaves no accepted user, and a later ChecaSenha
    // refuses. The other fields keep what the last successful lookup loaded.
    FUsuarioAceito = false;
    FUserCodigo = Codigo;
    try {
        TDados dados(TPathDirBDE::N_CADASTRO,
                     u"Select Usuarios.\"Chapa\", Usuarios.\"Nome\", Usuarios.\"Nivel de Acesso\", "
                     "Usuarios.\"Cod_Empresa\", Usuarios.\"Codigo_Representante\", Usuarios.\"Usuario_Balcao\", "
                     "Usuarios.\"Tipo_Controle_Dia\", Usuarios.\"Senha\" From \":N_Cadastro:Usuarios\" Usuarios "
                     "Where (Usuarios.\"Chapa\"=:pChapa)"_s,
                     {{u"pChapa"_s, UserCodigo()}});
        db::Query& q = dados.Qry();
        q.open();
        // An unknown code throws before any field is read, so the F fields still hold the previous
        // user's values while FUsuarioAceito stays false.
        if (q.isEmpty()) {
            throw Recusa(u"Usuário não cadastrado no sistema !"_s);
        }
        FUserNome = q.fieldByName(u"Nome"_s).asString();
        FNivelAcesso = q.fieldByName(u"Nivel de Acesso"_s).asString();
        FEmpCodigo = q.fieldByName(u"Cod_Empresa"_s).asString();
        FUsuarioBalcao = q.fieldByName(u"Usuario_Balcao"_s).asString();
        FTipoControleDia = q.fieldByName(u"Tipo_Controle_Dia"_s).asString();
        FUserSenha = q.fieldByName(u"Senha"_s).asString();
        FRepCodigo = q.fieldByName(u"Codigo_Representante"_s).asString();
        q.close();
        // Supervisor mode answers here, before carregaEmpresas, so the company lists keep whatever
        // they held. The counter-user flag is not consulted in this mode.
        if (FChecaSupervisor) {
            if (!nivelSupervisor(FNivelAcesso)) {
                throw Recusa(u"Usuário não autorizado para essa rotina !"_s);
            }
            FUsuarioAceito = true;
            return true;
        }
        // Outside supervisor mode a user passes as a counter user (Usuario_Balcao exactly "S") or
        // with a supervisor level. For example, "N" with a non-supervisor level is refused, while
        // "N" with a supervisor level passes.
        if (FUsuarioBalcao != u"S"_s && !nivelSupervisor(FNivelAcesso)) {
            throw Recusa(u"Usuário não autorizado no \"Sarvel\" !"_s);
        }
        // Companies load before acceptance, so a failing query throws to the catch below and the
        // user stays unaccepted.
        carregaEmpresas();
        FUsuarioAceito = true;
        return true;
    } catch (const std::exception& e) {
        kit::MostraExcecao(e);
        return false;
    }
}

// Refills both lists in step: for each row, index i of ListaEmp_Itens shows "code - name" and
// index i of ListaEmp_Values holds the bare code. Errors are not caught here; they reach
// ChecaUsuario's handler. The answer is always true.
bool TChecaUsuario::carregaEmpresas()
{
    FListaEmp_Itens.clear();
    FListaEmp_Values.clear();
    QString sql = u"select Empresas.\"Codigo da Empresa\", Empresas.\"Razao Social Empresa\" "
                  "from \":N_CADASTRO:Empresas\" Empresas "_s;
    db::Params parametros;
    // A non-supervisor with a company on the user row sees only that company. A supervisor, or a
    // user whose Cod_Empresa is empty, sees every row of Empresas. For example, Cod_Empresa "0002"
    // at a non-supervisor level yields one item: "0002 - " followed by its Razao Social.
    if (!FEmpCodigo.isEmpty() && !nivelSupervisor(FNivelAcesso)) {
        sql += u"where (Empresas.\"Codigo da Empresa\"=:pEmpresa)"_s;
        parametros.insert(u"pEmpresa"_s, FEmpCodigo);
    }
    TDados dados(TPathDirBDE::N_CADASTRO, sql, parametros);
    db::Query& q = dados.Qry();
    q.open();
    while (!q.eof()) {
        const QString codigo = q.field(0).asString();
        FListaEmp_Itens << codigo + u" - "_s + q.field(1).asString();
        FListaEmp_Values << codigo;
        q.next();
    }
    return true;
}

bool TChecaUsuario::EmpresaPermitida(const QString& empresa) const
{
    // An exact string match with no trimming, and only while a user is accepted. After a refused
    // ChecaUsuario every company is refused.
    return FUsuarioAceito && FListaEmp_Values.contains(empresa);
}

bool TChecaUsuario::ChecaSenha(const QString& Senha, const QString& Empresa)
{
    try {
        // The checks run in this order: accepted user, supervisor level in supervisor mode,
        // company in login mode, then the password. The first failure is the message shown.
        if (!FUsuarioAceito) {
            throw Recusa(u"Informe um usuário cadastrado antes da senha !"_s);
        }
        if (FChecaSupervisor && !nivelSupervisor(FNivelAcesso)) {
            throw Recusa(u"Usuário não autorizado para essa rotina !"_s);
        }
        if (FGravaSysUsuario && !EmpresaPermitida(Empresa)) {
            throw Recusa(u"Usuário não autorizado para a empresa "_s + Empresa + u" !"_s);
        }
        // The typed password is compared only after CodificaSenha, against the Senha column as
        // ChecaUsuario loaded it.
        if (CodificaSenha(Senha) != FUserSenha) {
            throw Recusa(u"Senha Inválida"_s);
        }
        // Every successful check, in any mode, overwrites the three supervisor fields of Sys;
        // outside login mode nothing else in Sys changes.
        Sys.Chapa_Supervisor = UserCodigo();
        Sys.Nome_Supervisor = FUserNome;
        Sys.Nivel_Supervisor = FNivelAcesso;
        if (!FGravaSysUsuario) {
            return true;
        }
        Sys.Cod_Empresa = Empresa;
        Sys.Chapa_Usuario = UserCodigo();
        Sys.Nivel_Usuario = FNivelAcesso;
        Sys.Nome_Usuario = FUserNome;
        Sys.Tipo_ContrDia = FTipoControleDia.toUpper();
        Sys.Estacao = NomeComputador();
        Sys.IsSupervisor = nivelSupervisor(FNivelAcesso);
        Sys.Codigo_Representante = FRepCodigo;
        // In login mode the answer is GravaControleDia's answer. The Sys fields above have already
        // been written, whatever it answers.
        return GravaControleDia();
    } catch (const std::exception& e) {
        kit::MostraExcecao(e);
        return false;
    }
}

// Gives the user in Sys.Chapa_Usuario a control number for today and records it on the user's row.
// An existing ContrDia row for that user and today is reused; otherwise a new number, one above
// the highest in ContrDia, is inserted with situation "L". Then the Usuarios row is located and
// locked, Numero_Controle_Dia and Data_Ultima_Execucao are set, and the row is saved. It reads
// Sys, so ChecaSenha must have filled it first.
bool TChecaUsuario::GravaControleDia()
{
    try {
        const QDate hoje = os::Clock::today();
        {
            TDados dados(TPathDirBDE::N_CADASTRO,
                         u"select ContrDia.\"Chapa\", ContrDia.\"Numero_Controle_Dia\" from \":N_Cadastro:ContrDia\" "
                         "ContrDia where (ContrDia.\"Chapa\"=:pChapa) and (ContrDia.\"Data\"=:pData)"_s,
                         {{u"pChapa"_s, Sys.Chapa_Usuario}, {u"pData"_s, hoje}});
            db::Query& q = dados.Qry();
            q.open();
            if (!q.isEmpty()) {
                Sys.Numero_ContrDia = q.fieldByName(u"Numero_Controle_Dia"_s).asString();
            } else {
                q.close();
                // GetMax shows its own message and answers empty on failure, so this path returns
                // false without a second message. For example, a highest number of 41 gives "42",
                // which is then formatted to six places with FormataTexto.
                const QString maior = TDados::GetMax(TPathDirBDE::N_CADASTRO, u"ContrDia"_s, u"Numero_Controle_Dia"_s);
                if (maior.isEmpty()) {
                    return false;
                }
                const QString numero = FormataTexto(maior, 6, u"N"_s);
                const QDateTime agora = os::Clock::now();
                const QString observacao = u"Criar: "_s + Sys.Chapa_Usuario + u' '
                                           + text::formatDateTime(u"dd.mm.yyyy"_s, agora) + u' '
                                           + text::formatDateTime(u"hh:nn:ss"_s, agora) + u"  ;"_s;
                // SetComando retries on its own and shows the engine's text after its last
                // failure, so a false here needs no further message.
                const bool inserido = TDados::SetComando(
                    TPathDirBDE::N_CADASTRO,
                    u"Insert into ContrDia(ContrDia.\"Numero_Controle_Dia\", ContrDia.\"Chapa\", ContrDia.\"Nome\", "
                    "ContrDia.\"Data\", ContrDia.\"Hora\", ContrDia.\"Situacao_Controle_Dia\", ContrDia.\"Observacao\") "
                    "Values(:pNumero, :pChapa, :pNome, :pData, :pHora, :pSituacao, :pObservacao)"_s,
                    {{u"pNumero"_s, numero},
                     {u"pChapa"_s, Sys.Chapa_Usuario},
                     {u"pNome"_s, Sys.Nome_Usuario},
                     {u"pData"_s, hoje},
                     {u"pHora"_s, text::formatDateTime(u"hh:nn"_s, agora)},
                     {u"pSituacao"_s, u"L"_s},
                     {u"pObservacao"_s, observacao}});
                if (!inserido) {
                    return false;
                }
                Sys.Numero_ContrDia = numero;
            }
        }
        db::Table& usuarios = *DM_Cupom->Usuarios;
        usuarios.open();
        bool emEdicao = false;
        // Up to RodadasControleDia (10) rounds of locate plus edit lock, with no pause between
        // rounds in this loop. The loop stops at the first round that both finds the row and locks
        // it.
        for (int rodada = 0; rodada < RodadasControleDia && !emEdicao; ++rodada) {
            emEdicao = usuarios.locate(u"Chapa"_s, Sys.Chapa_Usuario)
                       && DM_Cupom->LockRecord(usuarios, TTipoNaveg::tnEditar, false);
        }
        // The table is closed before the refusal is thrown, because the catch below does not close
        // it.
        if (!emEdicao) {
            usuarios.close();
            throw Recusa(u"Não foi possível gravar o controle diário do usuário "_s + Sys.Chapa_Usuario
                         + u" !\r\nO registro do usuário está em uso por outra estação."_s);
        }
        usuarios.fieldByName(u"Numero_Controle_Dia"_s).setAsString(Sys.Numero_ContrDia);
        usuarios.fieldByName(u"Data_Ultima_Execucao"_s).setAsDate(hoje);
        // The save goes through LockRecord with tnSalvar; its answer is the method's answer, and
        // the table is closed either way.
        const bool gravado = DM_Cupom->LockRecord(usuarios, TTipoNaveg::tnSalvar, true);
        usuarios.close();
        return gravado;
    } catch (const std::exception& e) {
        kit::MostraExcecao(e);
        return false;
    }
}

bool AutorizaSupervisor()
{
    return kit::AutorizaSupervisor(Sys.Nivel_Usuario);
}

// Writes into the current row of a dataset in edit or insert. Numero_ContrDia is whatever the last
// GravaControleDia left in Sys, which is empty before any login.
void CarimbaUsuario(db::DataSet& Tabela)
{
    Tabela.fieldByName(u"Codigo_Usuario"_s).setAsString(Sys.Chapa_Usuario);
    Tabela.fieldByName(u"Data_Inclusao"_s).setAsDate(os::Clock::today());
    Tabela.fieldByName(u"Hora_Inclusao"_s).setAsString(text::formatDateTime(u"hh:nn"_s, os::Clock::now()));
    Tabela.fieldByName(u"Numero_Controle_Dia"_s).setAsString(Sys.Numero_ContrDia);
}

namespace {

// The kit's view of the users check: the users table is open while the object lives.
class ChecaUsuarioSarvel : public kit::ChecaUsuario
{
public:
    // Both null checks let the adapter be built before the data module exists; in that case it
    // opens nothing and closes nothing.
    ChecaUsuarioSarvel()
    {
        if (DM_Cupom != nullptr && DM_Cupom->Usuarios != nullptr) {
            DM_Cupom->Usuarios->open();
        }
    }
    ~ChecaUsuarioSarvel() override
    {
        if (DM_Cupom != nullptr && DM_Cupom->Usuarios != nullptr) {
            DM_Cupom->Usuarios->close();
        }
    }
    void setChecaSupervisor(bool checa) override { m_checa.setChecaSupervisor(checa); }
    bool checaUsuario(const QString& codigo) override { return m_checa.ChecaUsuario(codigo); }
    QString userNome() const override { return m_checa.UserNome(); }
    bool checaSenha(const QString& senha, const QString& empresa) override
    {
        return m_checa.ChecaSenha(senha, empresa);
    }

private:
    // Default construction leaves GravaSysUsuario off, so the kit's dialog never fills Sys's user
    // fields or writes the daily control. A successful password still overwrites Sys's supervisor
    // fields.
    TChecaUsuario m_checa;
};

} // namespace

void RegistraChecaUsuario()
{
    // Each call of the factory builds a new adapter, so the users table is open only for that
    // adapter's lifetime.
    kit::TFUsuarios::defineFabrica([] { return std::make_unique<ChecaUsuarioSarvel>(); });
}

} // namespace sarvel
