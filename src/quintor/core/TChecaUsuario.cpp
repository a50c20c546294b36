/*
 * Checks a user against CAD_USUARIOS for the login and for the supervisor dialog. ChecaUsuario
 * reads the user's row and the installation code from CAD_SYSTABLE into members. In user mode it
 * also fills the list of companies the user may pick. ChecaSenha compares the password digest with
 * the stored one and then copies those members into Sys(). It accepts only when the last
 * ChecaUsuario accepted, through m_aceito. Refusals are thrown internally as Recusa and, like
 * database errors, end as a TMensagens error and a false answer.
 */
#include "quintor/core/TChecaUsuario.h"

#include "kit/RotinasComuns.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Table.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"

namespace quintor {

namespace {

// A refusal of the check: its text is shown, the check answers false.
struct Recusa
{
    // Thrown so that refusals and engine errors leave the try block through the same catch path;
    // only this text is shown.
    QString texto;
};

} // namespace

TChecaUsuario::TChecaUsuario()
{
    // Opened only while the data module is connected; a failure to open is swallowed, so
    // construction never fails.
    if (TDM_Cupom* dm = DM_Cupom(); dm && dm->conectado()) {
        try {
            dm->ibctbUsuarios().open();
        } catch (const std::exception&) {
            // The check reads through its own queries; a users table that cannot open is no obstacle.
        }
    }
}

TChecaUsuario::~TChecaUsuario()
{
    // Closed only if the data module is still connected when the object dies.
    if (TDM_Cupom* dm = DM_Cupom(); dm && dm->conectado()) {
        dm->ibctbUsuarios().close();
    }
}

QString TChecaUsuario::UserCodigo() const
{
    // The form returned by FormataTexto is what is bound as pChapa and written into Sys(), not the
    // raw trimmed input.
    return FormataTexto(m_userCodigo, 4, QLatin1Char('N'));
}

bool TChecaUsuario::nivelSuperior() const
{
    return kit::NivelSupervisor(m_nivelAcesso);
}

bool TChecaUsuario::ChecaUsuario(const QString& codigo)
{
    // Cleared first, so a refusal or an exception leaves ChecaSenha refusing even after an earlier
    // accepted user.
    m_aceito = false;
    m_userCodigo = codigo.trimmed();
    try {
        db::FbConnection& conexao = TDados::conexao();
        auto rs = conexao.select(
            QStringLiteral("SELECT CAD_USUARIOS.CHAPA, CAD_USUARIOS.NOME, CAD_USUARIOS.NIVEL_DE_ACESSO, "
                           "CAD_USUARIOS.COD_EMPRESA, CAD_USUARIOS.USUARIO_BALCAO, CAD_USUARIOS.TIPO_CONTROLE_DIA, "
                           "CAD_USUARIOS.CODIGO_REPRESENTANTE, CAD_USUARIOS.SENHA FROM CAD_USUARIOS "
                           "WHERE (CAD_USUARIOS.CHAPA = :pChapa)"),
            {{QStringLiteral("pChapa"), UserCodigo()}});
        if (!rs->next()) {
            throw Recusa{QStringLiteral("Usuário não cadastrado no sistema !")};
        }
        // Fields are read by their position in the SELECT list; changing that list means changing
        // these indexes.
        m_userNome = rs->value(1).toString();
        m_nivelAcesso = rs->value(2).toString().trimmed();
        m_empCodigo = rs->value(3).toString().trimmed();
        m_usuarioBalcao = rs->value(4).toString().trimmed();
        m_codRepresentante = rs->value(6).toString();
        m_userSenha = rs->value(7).toString().trimmed();
        rs.reset();

        // Cleared so that a table with no row gives an empty code, not the one from a previous
        // call.
        m_sysCodigoCliente.clear();
        auto sys = conexao.select(QStringLiteral("SELECT CAD_SYSTABLE.CODIGO_DO_CLIENTE FROM CAD_SYSTABLE"));
        if (sys->next()) {
            m_sysCodigoCliente = sys->value(0).toString();
        }
        sys.reset();

        // User mode vs supervisor mode: user mode also builds the company list, while supervisor
        // mode only demands a supervisor level.
        if (!m_checaSupervisor) {
            if (m_usuarioBalcao != QLatin1String("S") && !nivelSuperior()) {
                throw Recusa{QStringLiteral("Usuário não autorizado no \"Quintor\" !")};
            }
            QString sql = QStringLiteral("SELECT CAD_EMPRESAS.CODIGO_DA_EMPRESA, CAD_EMPRESAS.RAZAO_SOCIAL_EMPRESA "
                                         "FROM CAD_EMPRESAS ");
            db::Params params;
            // The filter applies only to a non-supervisor with a company. For example, company
            // "0003" gives one entry; an empty company or a supervisor level gives every company.
            if (!m_empCodigo.isEmpty() && !nivelSuperior()) {
                sql += QStringLiteral("WHERE (CAD_EMPRESAS.CODIGO_DA_EMPRESA = :pEmpresa) ");
                params.insert(QStringLiteral("pEmpresa"), m_empCodigo);
            }
            sql += QStringLiteral("ORDER BY CAD_EMPRESAS.CODIGO_DA_EMPRESA");
            // Cleared only in user mode; supervisor mode leaves the lists from an earlier call as
            // they were.
            m_listaEmpItens.clear();
            m_listaEmpValues.clear();
            auto empresas = conexao.select(sql, params);
            while (empresas->next()) {
                const QString codigoEmpresa = empresas->value(0).toString();
                m_listaEmpItens.append(codigoEmpresa + QStringLiteral(" - ") + empresas->value(1).toString());
                m_listaEmpValues.append(codigoEmpresa);
            }
        } else if (!nivelSuperior()) {
            throw Recusa{QStringLiteral("Usuário não autorizado para essa rotina !")};
        }
        m_aceito = true;
        return true;
    } catch (const Recusa& recusa) {
        kit::TMensagens::MSG_Erro(recusa.texto);
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(mensagemDe(e));
    }
    return false;
}

bool TChecaUsuario::ChecaSenha(const QString& senha, const QString& empresa)
{
    try {
        // One refusal covers both a missing accepted user and a digest mismatch, comparing
        // CodificaSenha(senha) with the trimmed SENHA column.
        if (!m_aceito || CodificaSenha(senha) != m_userSenha) {
            throw Recusa{QStringLiteral("Senha Inválida")};
        }
        TSys& sys = Sys();
        // The supervisor fields and the installation code are written on every success, whatever
        // GravaSysUsuario says.
        sys.Chapa_Supervisor = UserCodigo();
        sys.Nome_Supervisor = m_userNome;
        sys.Nivel_Supervisor = m_nivelAcesso;
        sys.Sys_Cod_Cliente = m_sysCodigoCliente;
        if (m_gravaSysUsuario) {
            sys.Cod_Empresa = empresa;
            sys.Chapa_Usuario = UserCodigo();
            sys.Nivel_Usuario = m_nivelAcesso;
            sys.Nome_Usuario = m_userNome;
            sys.Estacao = NomeComputador();
            sys.Cod_Representante = m_codRepresentante;
            // IsSupervisor counts only levels starting with 'S', which is narrower than
            // nivelSuperior.
            sys.IsSupervisor = m_nivelAcesso.startsWith(QLatin1Char('S'));
            if (TDM_Cupom* dm = DM_Cupom(); dm && dm->conectado()) {
                // Runs only after every Sys() field above has been written, and only while the
                // data module is connected.
                dm->aplicaFiltroRepresentante();
            }
        }
        return true;
    } catch (const Recusa& recusa) {
        kit::TMensagens::MSG_Erro(recusa.texto);
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(mensagemDe(e));
    }
    return false;
}

} // namespace quintor
