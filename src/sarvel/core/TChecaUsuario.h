#pragma once

#include <QString>
#include <QStringList>

namespace db { class DataSet; }

namespace sarvel {

// Loads a user of USUARIOS with the companies the user may work for, checks a password against the
// stored digest and, at login, fills the session record Sys and today's control number.
//
// States: nothing loaded -> ChecaUsuario(code) accepted -> ChecaSenha may succeed. A refused
// ChecaUsuario (unknown code, not a counter user, not a supervisor in supervisor mode) leaves the
// object without a user, so a later ChecaSenha refuses whatever the password.
//
// Supervisor mode (ChecaSupervisor): only levels "S" and "E" are accepted, by ChecaUsuario and
// again by ChecaSenha; the company lists are left as they were.
// Login mode (GravaSysUsuario): ChecaSenha also requires the company to be one of ListaEmp_Values,
// fills Sys with the user and runs GravaControleDia.
//
// Every failure is shown through TMensagens.MSG_Erro and answered false; Sys is changed only by a
// successful ChecaSenha. Statements run through TDados with bound values.
class TChecaUsuario
{
public:
    TChecaUsuario() = default;

    bool ChecaUsuario(const QString& Codigo);
    bool ChecaSenha(const QString& Senha, const QString& Empresa);
    bool GravaControleDia();
    // True when the company is one of the user's companies (ListaEmp_Values).
    bool EmpresaPermitida(const QString& empresa) const;

    QString UserCodigo() const;
    QString UserNome() const { return FUserNome; }
    QString NivelAcesso() const { return FNivelAcesso; }
    QString EmpCodigo() const { return FEmpCodigo; }
    QString RepCodigo() const { return FRepCodigo; }
    bool GravaSysUsuario() const { return FGravaSysUsuario; }
    void setGravaSysUsuario(bool valor) { FGravaSysUsuario = valor; }
    bool ChecaSupervisor() const { return FChecaSupervisor; }
    void setChecaSupervisor(bool valor) { FChecaSupervisor = valor; }
    QStringList ListaEmp_Itens() const { return FListaEmp_Itens; }
    void setListaEmp_Itens(const QStringList& lista) { FListaEmp_Itens = lista; }
    QStringList ListaEmp_Values() const { return FListaEmp_Values; }
    void setListaEmp_Values(const QStringList& lista) { FListaEmp_Values = lista; }

    // Rounds of GravaControleDia's wait for the user's row before it reports.
    static constexpr int RodadasControleDia = 10;

private:
    bool carregaEmpresas();

    QString FUserCodigo;
    QString FUserNome;
    QString FUsuarioBalcao;
    QString FEmpCodigo;
    QString FRepCodigo;
    QString FUserSenha;
    QString FTipoControleDia;
    QString FNivelAcesso;
    bool FGravaSysUsuario = false;
    bool FChecaSupervisor = false;
    bool FUsuarioAceito = false;
    QStringList FListaEmp_Itens;
    QStringList FListaEmp_Values;
};

// True at once for a supervisor; otherwise shows the kit's user dialog in supervisor mode and
// answers whether a supervisor logged in there.
bool AutorizaSupervisor();
// Stamps the current row (in edit or insert) with the user, today, the time "hh:mm" and the day's
// control number.
void CarimbaUsuario(db::DataSet& Tabela);
// Plugs this program's users check into the kit's user dialog (TFUsuarios).
void RegistraChecaUsuario();

} // namespace sarvel
