#pragma once

#include <QDate>
#include <QString>

namespace sarvel {

// The session record of the logged-in user: who works, for which company, on which station.
//
// One process-wide instance, Sys. Start-up fills Diretorio, the installation configuration fills
// Codigo_Cliente, Cliente_confec and Nome_Empresa, the login (TChecaUsuario::ChecaSenha and
// TfrmLogin) fills the user's fields and the connection number, and every successful password
// check overwrites the three supervisor fields. Every other unit only reads it.
//
// Notes:
// - Nome_Usuario carries " - SARVEL" after a successful login; Chapa_Usuario is zero-padded to 4.
// - IsSupervisor is true for levels beginning with "E" or "S".
struct TSys
{
    QString Cod_Empresa;
    QString Chapa_Usuario;
    QString Nivel_Usuario;
    QString Nome_Usuario;
    QString Tipo_ContrDia;
    QString Numero_ContrDia;
    QString Codigo_Representante;
    bool IsSupervisor = false;
    QString Diretorio;
    QString Estacao;
    QString Chapa_Supervisor;
    QString Nome_Supervisor;
    QString Nivel_Supervisor;
    QString Codigo_Cliente;
    QString Nome_Empresa;
    bool Caixa_Aberto = false;
    QString Caixa_Id;
    QDate Caixa_Data;   // the day Caixa_Aberto holds for
    QString Cliente_confec;
    QString Login;
    int NConexao = 0;
};

extern TSys Sys;

// True when a level ("Nivel de Acesso") is one of the supervisor levels "E" or "S".
bool nivelSupervisor(const QString& nivel);

} // namespace sarvel
