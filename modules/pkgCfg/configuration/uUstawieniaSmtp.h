// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SMTP settings map that the configuration and user editors hand to the e-mail logic (MI_EML
// slots 2 and 4): server, login, sender, the password in plain text, the port as digits and the
// security option ("0" none, "1" SSL, "2" TLS).
//
//     TPolaSmtp p{serwer, login, nadawca, hasloZPola, zmienHaslo, port, bezpieczne};
//     TAppMapa m;
//     UstawieniaSmtp(p, m);   // m["_SMTP_PASSWORD"] deciphered unless hasloJawne

#include <QString>
#include <map>

struct TPolaSmtp
{
    QString serwer, login, nadawca;
    QString haslo;             // the field's text: as typed, or the stored cipher
    bool hasloJawne = false;   // the field holds the typed password (not the stored cipher)
    QString port;
    QString bezpieczne;   // the index of the chosen option
};

// Fills the map's keys from the fields; a stored password is deciphered under SMTP_PASS_KEY.
void UstawieniaSmtp(const TPolaSmtp &pola, std::map<QString, QString> &ustawienia);
