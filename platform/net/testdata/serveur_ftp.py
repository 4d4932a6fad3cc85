# A loopback FTP server for the tests of the FTP client.
#
#   python3 serveur_ftp.py <root folder> [<certificate and key file>]
#
# With a certificate the server speaks explicit FTPS only (AUTH TLS, then
# protected control and data connections).
# The user name and the password come from the environment (FTP_UTILISATEUR,
# FTP_MOTDEPASSE). Binds 127.0.0.1 on a free port and prints "PORT <n>".
# A file whose name begins with "bloque" is never sent: the server accepts
# the RETR command and then stays silent, as a stalled server does. A file
# whose name begins with "lent" (or holds "-lent" or "_lent") is sent at
# 64 KB a second, as over a slow line.
import logging
import os
import re
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler, ThrottledDTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer


class DonneesLentes(ThrottledDTPHandler):
    @property
    def write_limit(self):
        return 65536 if getattr(self.cmd_channel, "lent", False) else 0


def silencieux(base):
    class Gestionnaire(base):
        def ftp_RETR(self, file):
            if os.path.basename(file).startswith("bloque"):
                return  # no answer, no data
            self.lent = re.search(r"(^|[-_])lent", os.path.basename(file)) is not None
            return base.ftp_RETR(self, file)
    return Gestionnaire


def main():
    racine = sys.argv[1]
    autorisations = DummyAuthorizer()
    autorisations.add_user(os.environ["FTP_UTILISATEUR"], os.environ["FTP_MOTDEPASSE"],
                           racine, perm="elradfmwMT")
    if len(sys.argv) > 2:
        Gestionnaire = silencieux(TLS_FTPHandler)
        Gestionnaire.certfile = sys.argv[2]
        Gestionnaire.tls_control_required = True
        Gestionnaire.tls_data_required = True
    else:
        Gestionnaire = silencieux(FTPHandler)
        Gestionnaire.dtp_handler = DonneesLentes
    Gestionnaire.authorizer = autorisations
    Gestionnaire.passive_ports = None
    Gestionnaire.banner = "essai pret"
    Gestionnaire.auth_failed_timeout = 0.1
    config_logging(level=logging.WARNING)
    serveur = FTPServer(("127.0.0.1", 0), Gestionnaire)
    print("PORT %d" % serveur.socket.getsockname()[1], flush=True)
    serveur.serve_forever(handle_exit=True)


if __name__ == "__main__":
    main()
