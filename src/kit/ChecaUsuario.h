#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kit {

// What the kit's user dialog (TFUsuarios) needs of each program's users check (TChecaUsuario of
// Sarvel or Quintor). Each program plugs its own in through TFUsuarios::defineFabrica.
//
// Contract:
// - The object opens the program's users table when created and closes it when destroyed.
// - ChecaUsuario(code) loads the user; in supervisor mode it answers true only for a user of
//   level "S" or "E". On refusal it has already shown its own message through TMensagens
//   ("Usuário não cadastrado no sistema !", "Usuário não autorizado para essa rotina !").
// - ChecaSenha(password, company) compares the digest of the password with the stored one; on
//   failure it has shown "Senha Inválida"; on success in supervisor mode it records the
//   supervisor in the program's session record.
class ChecaUsuario
{
public:
    virtual ~ChecaUsuario() = default;
    virtual void setChecaSupervisor(bool checa) = 0;
    virtual bool checaUsuario(const QString& codigo) = 0;
    virtual QString userNome() const = 0;
    virtual bool checaSenha(const QString& senha, const QString& empresa) = 0;
};

using FabricaChecaUsuario = std::function<std::unique_ptr<ChecaUsuario>()>;

// The password digest both programs store (and the firm's other programs share): the sum, over
// the positions i = 1..n, of i times the code of the i-th character, as a decimal number; "0" for
// an empty text ("abc" gives 590).
QString CodificaSenha(const QString& texto);

} // namespace kit
