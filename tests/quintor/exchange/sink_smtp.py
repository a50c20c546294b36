# A mail sink for the tests: aiosmtpd on 127.0.0.1:<port>, STARTTLS with the given certificate
# (or none), AUTH required after TLS, one accepted user and password. Each message received is
# written as JSON into <out>/<n>.json, with its parts decoded; every password tried is appended to
# <out>/senhas.txt. Prints PRONTO when listening.
import email
import email.policy
import hashlib
import json
import os
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult

porta, saida, cert, chave, usuario, senha = sys.argv[1:7]
contador = [0]


class Autenticador:
    def __call__(self, server, session, envelope, mechanism, auth_data):
        with open(os.path.join(saida, "senhas.txt"), "a", encoding="utf-8") as f:
            f.write(auth_data.password.decode("utf-8") + "\n")
        ok = auth_data.login.decode("utf-8") == usuario and auth_data.password.decode("utf-8") == senha
        return AuthResult(success=ok, handled=False)


class Gravador:
    async def handle_DATA(self, server, session, envelope):
        msg = email.message_from_bytes(envelope.content, policy=email.policy.default)
        partes = []
        html = ""
        for parte in msg.walk():
            if parte.is_multipart():
                continue
            dados = parte.get_payload(decode=True) or b""
            if parte.get_content_type() == "text/html" and not parte.get_filename():
                html = dados.decode("utf-8")
                continue
            partes.append({
                "tipo": parte.get_content_type(),
                "nome": parte.get_filename(),
                "cid": (parte.get("Content-ID") or ""),
                "disposicao": parte.get_content_disposition(),
                "sha256": hashlib.sha256(dados).hexdigest(),
            })
        contador[0] += 1
        registro = {
            "de": envelope.mail_from,
            "para": envelope.rcpt_tos,
            "assunto": str(msg["Subject"]),
            "cabecalho_para": str(msg["To"]),
            "cabecalho_de": str(msg["From"]),
            "nomes_de": [a.display_name for a in msg["From"].addresses] if msg["From"] is not None else [],
            "cabecalho_cc": str(msg["Cc"] or ""),
            "html": html,
            "partes": partes,
        }
        caminho = os.path.join(saida, "%d.json" % contador[0])
        with open(caminho + ".tmp", "w", encoding="utf-8") as f:
            json.dump(registro, f, ensure_ascii=False)
        os.rename(caminho + ".tmp", caminho)
        return "250 OK"


contexto = None
if cert != "-":
    contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    contexto.load_cert_chain(cert, chave)

controlador = Controller(
    Gravador(), hostname="127.0.0.1", port=int(porta),
    tls_context=contexto, require_starttls=contexto is not None,
    authenticator=Autenticador(), auth_require_tls=contexto is not None, auth_required=True,
    server_hostname="localhost", ready_timeout=20)
controlador.start()
print("PRONTO", flush=True)
try:
    while True:
        time.sleep(1)
except KeyboardInterrupt:
    pass
finally:
    controlador.stop()
