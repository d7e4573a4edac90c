// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogEml: outgoing e-mail (EMAILE with its recipients in EMAIL_ODBIORCY and its files in the
// attachment store, MI_EML). Every operation that sends or tests loads the mail library
// vyn_mmn_2009 by absolute path beside the program and releases it when done. A new message is
// inserted and edited in a transaction of its own with its recipients and attachments, then sent.
// Adding and editing (from the lists and from other modules) and the slots that send need
// UPR_CRM_PCZ; the tests of the connection need no right. Keys from parameter maps reach SQL only as
// validated integers; the deciphered SMTP password is never logged. A send or test runs off the
// window's thread behind the wait window with its "Anuluj"; a failure's message names its reason.

#include "uLog.h"

class LogEml : public TLog
{
public:
    LogEml();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The message row for the logged-in user with the sender filled in (entries given are kept):
    // its key or the failure.
    int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci) override;
    // Creates a message (FK_KNT's contractor, _ODBIORCY's pairs and the _ZALACZNIK file added),
    // opens the editor and sends the confirmed message unless __DONT_SEND_MESSAGE is "1".
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // A stored unsent message in the editor, sent when confirmed; -1 for a sent one.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The message's table and view, the recipients' table, the attachments' table, view and headers.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // ---- operation slots (sloty::eml) ----
    int WyslijEmail(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int Wyslij(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int TestujPolaczenieSmtp(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int CzyJestKonfiguracjaSmtp(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int WiadomoscTestowa(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int UtworzIWyslijMail(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // The connection test of the map's _SMTP_ settings: 1 when the server took the login, else -1.
    int Testuj(TAppMapa *params);

    // Helpers of Dodaj: the contractor's e-mail, the pairs of a comma text and one file as the
    // message's recipients and attachment.
    void UstawKontrahentaJakoOdbiorce(int idWiadomosci, int idKontrahenta);
    void DodajOdbiorcowDoMaila(int idWiadomosci, const QString &lista);
    void DodajZalacznikDoMaila(int idWiadomosci, const QString &sciezka);

    // The stored security setting ("0", "1" SSL, "2" TLS) as the library's code: 3, 4, else 0.
    static int KodBezpieczenstwa(const QString &ustawienie);
    // The mail library's path (beside the program unless a test names another) and how many times
    // it has been loaded.
    static QString SciezkaBiblioteki();
    static void UstawSciezkeBiblioteki(const QString &sciezka);
    static int LiczbaZaladowan();

    static constexpr int iBRAK_UPRAWNIEN = -301;

private:
    QString m_powod;   // the reason of the last failed send or test, for the person

    int wTransakcji(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner, bool nowy);
    void dodajOdbiorce(int idWiadomosci, const QString &nazwa, const QString &adres);
};
