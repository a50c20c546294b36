#pragma once

#include "kit/ChecaUsuario.h"

#include <QString>
#include <QStringList>

namespace quintor {

// Loads a user of CAD_USUARIOS with the companies the user may work for, and checks a password
// against the stored digest (CodificaSenha). Plugged into the kit's supervisor dialog
// (TFUsuarios) and used by the login.
//
// - ChecaUsuario(code): the code is zero-padded to 4; an unknown user, a user not allowed in
//   Quintor (user mode: USUARIO_BALCAO "S" or level "S"/"E") or not a supervisor (supervisor
//   mode: level "S"/"E") is refused with its message (TMensagens). In user mode it fills
//   ListaEmp_Itens ("code - name") and ListaEmp_Values (codes): every company for a level "S"/"E"
//   user or one without a company, else only the user's company.
// - ChecaSenha(password, company): refused unless the last ChecaUsuario accepted a user, and
//   when the digest differs ("Senha Inválida"). On success it records the supervisor fields and
//   the installation code in Sys(), and with GravaSysUsuario the whole login (company, user,
//   level, station, representative) and the representative filter of the customer list.
// Side effects: the data module's users table is open while the object lives (when there is a
// data module).
class TChecaUsuario : public kit::ChecaUsuario
{
public:
    TChecaUsuario();
    ~TChecaUsuario() override;

    bool ChecaUsuario(const QString& codigo);
    bool ChecaSenha(const QString& senha, const QString& empresa);

    QString UserCodigo() const;
    QString UserNome() const { return m_userNome; }
    QString NivelAcesso() const { return m_nivelAcesso; }
    QString EmpCodigo() const { return m_empCodigo; }
    bool GravaSysUsuario() const { return m_gravaSysUsuario; }
    void setGravaSysUsuario(bool valor) { m_gravaSysUsuario = valor; }
    bool ChecaSupervisor() const { return m_checaSupervisor; }
    void setChecaSupervisor(bool checa) override { m_checaSupervisor = checa; }
    const QStringList& ListaEmp_Itens() const { return m_listaEmpItens; }
    const QStringList& ListaEmp_Values() const { return m_listaEmpValues; }
    QString Sys_Codigo_Cliente() const { return m_sysCodigoCliente; }
    QString Cod_Representante() const { return m_codRepresentante; }

    // kit::ChecaUsuario
    bool checaUsuario(const QString& codigo) override { return ChecaUsuario(codigo); }
    QString userNome() const override { return UserNome(); }
    bool checaSenha(const QString& senha, const QString& empresa) override { return ChecaSenha(senha, empresa); }

private:
    bool nivelSuperior() const;

    QString m_userCodigo;
    QString m_userNome;
    QString m_usuarioBalcao;
    QString m_empCodigo;
    QString m_userSenha;
    QString m_nivelAcesso;
    bool m_gravaSysUsuario = false;
    bool m_checaSupervisor = false;
    bool m_aceito = false;
    QStringList m_listaEmpItens;
    QStringList m_listaEmpValues;
    QString m_codRepresentante;
    QString m_sysCodigoCliente;
};

} // namespace quintor
