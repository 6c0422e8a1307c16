#!/usr/bin/python3
"""A mail server for the e-mail tests: aiosmtpd on 127.0.0.1, a port of the system's choosing.

It prints "PORT <n>" on its standard output once it listens and stops when its standard input
closes. Into the journal folder it writes, as they happen:
  commandes.txt   one line a command ("CONNECT" a connection), a link's state at the end of
                  AUTH's line ("tls" or "clair"), AUTH's credentials never written
  comptes.txt     one line a successful login: the account name, a blank, the password's length
  msg-<n>.eml     each message as received
  msg-<n>.json    the same message read by Python's email package: its headers decoded, its
                  parts (type, character set, decoded text, or attachment saved as msg-<n>-<k>.bin)
Options: STARTTLS offered (--starttls CERT KEY) or TLS from the first byte (--implicite CERT KEY);
AUTH offered (--compte NAME:PASSWORD), over a clear link too with --auth-en-clair; a verb answered
by a scripted reply (--reponse "RCPT=550 5.1.1 Inconnu"), never answered (--silence DATA), or
answered by closing the connection (--coupure RCPT), or whose n-th use closes the connection and
stops the server listening (--arret RSET@2).
"""

import argparse
import asyncio
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

VERBES = ["EHLO", "HELO", "NOOP", "STARTTLS", "AUTH", "MAIL", "RCPT", "DATA", "RSET", "QUIT", "VRFY"]


def options():
    p = argparse.ArgumentParser()
    p.add_argument("--journal", required=True)
    p.add_argument("--starttls", nargs=2)
    p.add_argument("--implicite", nargs=2)
    p.add_argument("--compte")
    p.add_argument("--auth-en-clair", action="store_true")
    p.add_argument("--reponse", action="append", default=[])
    p.add_argument("--silence", action="append", default=[])
    p.add_argument("--coupure", action="append", default=[])
    p.add_argument("--arret", action="append", default=[])
    return p.parse_args()


class Journal:
    def __init__(self, dossier):
        self.dossier = dossier
        self.messages = 0

    def ecrire(self, fichier, ligne):
        with open(os.path.join(self.dossier, fichier), "a", encoding="utf-8") as f:
            f.write(ligne + "\n")

    def message(self, envelope):
        n = self.messages
        self.messages += 1
        brut = envelope.original_content or envelope.content
        with open(os.path.join(self.dossier, f"msg-{n}.eml"), "wb") as f:
            f.write(brut)
        lu = email.message_from_bytes(brut, policy=email.policy.default)
        entetes = {nom: [str(v) for v in lu.get_all(nom)] for nom in lu.keys()}
        parties = []
        for k, partie in enumerate(lu.walk()):
            if partie.is_multipart():
                continue
            d = {"type": partie.get_content_type(), "charset": partie.get_content_charset() or ""}
            nom = partie.get_filename()
            if nom is not None or partie.get_content_maintype() != "text":
                d["nom"] = nom or ""
                chemin = os.path.join(self.dossier, f"msg-{n}-{k}.bin")
                with open(chemin, "wb") as f:
                    f.write(partie.get_payload(decode=True) or b"")
                d["fichier"] = chemin
            else:
                d["texte"] = partie.get_content()
            parties.append(d)
        lu_json = {
            "expediteur": envelope.mail_from,
            "destinataires": list(envelope.rcpt_tos),
            "entetes": entetes,
            "defauts": [type(e).__name__ for e in lu.defects],
            "parties": parties,
        }
        chemin = os.path.join(self.dossier, f"msg-{n}.json")
        with open(chemin + ".tmp", "w", encoding="utf-8") as f:
            json.dump(lu_json, f, ensure_ascii=False)
        os.replace(chemin + ".tmp", chemin)


class Traitement:
    def __init__(self, journal):
        self.journal = journal

    async def handle_DATA(self, server, session, envelope):
        self.journal.message(envelope)
        return "250 OK"


ECOUTE = []


def fabrique(o, journal, contexte_starttls):
    reponses = dict(r.split("=", 1) for r in o.reponse)
    arrets = {a.split("@")[0]: int(a.split("@")[1]) for a in o.arret}
    comptes_verbes = {}
    silences = set(o.silence)
    coupures = set(o.coupure)
    compte = o.compte.split(":", 1) if o.compte else None

    def authentifier(server, session, envelope, mechanism, auth_data):
        # A refusal is left to the server to answer (535), as a real server answers it: a result
        # "handled" here would leave the client waiting for a reply that never comes.
        if not isinstance(auth_data, LoginPassword) or compte is None:
            return AuthResult(success=False, handled=False)
        nom, mot = auth_data.login.decode("latin-1"), auth_data.password.decode("latin-1")
        ok = nom == compte[0] and mot == compte[1]
        if ok:
            journal.ecrire("comptes.txt", f"{nom} {len(mot)}")
        return AuthResult(success=ok, handled=False)

    class SmtpJournal(SMTP):
        def connection_made(self, transport):
            if self.transport is None:
                journal.ecrire("commandes.txt", "CONNECT")
            super().connection_made(transport)

    def enrober(verbe):
        origine = getattr(SMTP, "smtp_" + verbe)

        async def commande(self, arg):
            if verbe == "AUTH":
                chiffre = bool(o.implicite) or self._tls_protocol is not None
                ligne = "AUTH " + (arg or "").split(" ")[0] + (" tls" if chiffre else " clair")
            else:
                ligne = verbe + (" " + arg if arg else "")
            journal.ecrire("commandes.txt", ligne)
            comptes_verbes[verbe] = comptes_verbes.get(verbe, 0) + 1
            if arrets.get(verbe) == comptes_verbes[verbe]:
                for s in ECOUTE:
                    s.close()
                self.transport.close()
                return
            if verbe in silences:
                await asyncio.sleep(3600)
            if verbe in coupures:
                self.transport.close()
                return
            if verbe in reponses:
                await self.push(reponses[verbe])
                return
            return await origine(self, arg)

        return commande

    for verbe in VERBES:
        setattr(SmtpJournal, "smtp_" + verbe, enrober(verbe))

    def creer():
        return SmtpJournal(
            Traitement(journal),
            hostname="serveur.test",
            tls_context=contexte_starttls,
            authenticator=authentifier if compte else None,
            auth_require_tls=not (o.auth_en_clair or o.implicite),
        )

    return creer


def contexte(certificat):
    c = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    c.load_cert_chain(certificat[0], certificat[1])
    return c


async def principal():
    o = options()
    journal = Journal(o.journal)
    open(os.path.join(o.journal, "commandes.txt"), "a").close()
    boucle = asyncio.get_running_loop()
    serveur = await boucle.create_server(
        fabrique(o, journal, contexte(o.starttls) if o.starttls else None),
        "127.0.0.1",
        0,
        ssl=contexte(o.implicite) if o.implicite else None,
    )
    ECOUTE.append(serveur)
    print("PORT", serveur.sockets[0].getsockname()[1], flush=True)
    fin = asyncio.Event()
    boucle.add_reader(sys.stdin.fileno(), lambda: fin.set() if not os.read(sys.stdin.fileno(), 4096) else None)
    await fin.wait()
    serveur.close()


if __name__ == "__main__":
    asyncio.run(principal())
