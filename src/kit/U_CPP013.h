#pragma once

#include "kit/ChecaUsuario.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPushButton;

namespace kit {

// The user and supervisor password dialog ("Controle de Usuários").
//
// On show it creates the program's users check (defineFabrica) in supervisor mode, clears the
// fields and puts the focus on the code. Leaving the code (other than for "&Cancelar") pads it
// with zeros to 4 characters; an accepted code shows the user's name and moves to the password,
// a refused one keeps the focus on the code. "&OK" closes with mrOk (1) when the password is
// accepted, else returns to the password with its text selected, so that the next one typed
// replaces it. Enter in the code or password moves on, Enter on a focused button presses it; Esc
// in the code closes with mrCancel (2), Esc in the password returns to the code. The check lives
// from show to close.
//
// Notes:
// - Without a factory every code is refused (the dialog cannot release anything).
class TFUsuarios : public QDialog
{
    Q_OBJECT
public:
    explicit TFUsuarios(QWidget* parent = nullptr);
    ~TFUsuarios() override;

    // The program's users check; set once at start by each program.
    static void defineFabrica(FabricaChecaUsuario fabrica);

    bool IsSupervisor() const { return m_isSupervisor; }
    void setIsSupervisor(bool valor) { m_isSupervisor = valor; }
    bool GravaSysUsuario() const { return m_gravaSysUsuario; }
    void setGravaSysUsuario(bool valor) { m_gravaSysUsuario = valor; }

    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saiDoCodigo();
    void cxBtnOkClick();

    QLineEdit* m_edtCodigo;
    QLineEdit* m_edtNome;
    QLineEdit* m_edtSenha;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancelar;
    std::unique_ptr<ChecaUsuario> m_checa;
    bool m_isSupervisor = false;
    bool m_gravaSysUsuario = false;
    bool m_checandoCodigo = false;
};

} // namespace kit
