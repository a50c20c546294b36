#pragma once

#include <QString>

namespace quintor {

// The session record of the logged user. One process-wide instance (Sys()), written only by the
// users check (TChecaUsuario::ChecaSenha) and, for Cod_Empresa, by the login's OK; every other
// part of the program reads it. Empty until a login succeeds; never cleared.
struct TSys
{
    QString Cod_Empresa;
    QString Chapa_Usuario;
    QString Nivel_Usuario;
    QString Nome_Usuario;
    bool IsSupervisor = false;
    QString Diretorio;
    QString Estacao;
    QString Chapa_Supervisor;
    QString Nome_Supervisor;
    QString Nivel_Supervisor;
    QString Cod_Representante;
    QString Sys_Cod_Cliente;
};

TSys& Sys();

} // namespace quintor
