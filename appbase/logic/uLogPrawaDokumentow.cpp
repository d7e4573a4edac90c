// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPrawaDokumentow.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynTable.h"

#include <array>

using AppLog::vynIntValue;

namespace LogPrawaDokumentow {

namespace {

// Finds the right code a command on a document needs. A document id, or a kind id for a document
// not yet stored, is read into a group and direction; Prawa turns these into a set of codes from
// kTabela, and kodPolecenia picks the command's one. The logic of document lines first finds the
// document its row belongs to, then takes the same path. A step that finds nothing gives an empty
// code.
struct TWiersz
{
    int grupa;
    int kierunek;   // 0: both directions
    TPrawaDokumentu prawa;
};

// Warehouse, reservation and entrusted-goods documents follow the warehouse's receipts and issues;
// trade, pro-forma and internal invoices the sales and purchase rights; the lending of objects (14)
// the objects' rights; the other groups their area.
const TPrawaDokumentu kPrzyjecie{"UPR_MGZ_DST", "UPR_MGZ_DST", "UPR_MGZ_DST", "UPR_MGZ_DST", "UPR_MGZ_DST"};
const TPrawaDokumentu kWydanie{"UPR_MGZ_WDN", "UPR_MGZ_WDN", "UPR_MGZ_WDN", "UPR_MGZ_WDN", "UPR_MGZ_WDN"};
// Codes stand by position: dodaj, edytuj, usun, zatwierdz, brudnopis. Two swapped strings still
// compile and change the right asked for.
const TPrawaDokumentu kSprzedaz{"UPR_SPR_WDK", "UPR_SPR_EDK", "UPR_SPR_UDK", "UPR_SPR_WDK", "UPR_SPR_DKM_BRD"};
const TPrawaDokumentu kZakup{"UPR_MGZ_ZKP_DDW", "UPR_MGZ_ZKP_EDC", "UPR_MGZ_ZKP_USW", "UPR_MGZ_ZKP_EDC",
                             "UPR_MGZ_ZKP_BRD"};
const TPrawaDokumentu kFinanse{"UPR_FNN_DKM", "UPR_FNN_DKM", "UPR_FNN_DKM", "UPR_FNN_DKM", "UPR_FNN_DKM"};
const TPrawaDokumentu kZamowienie{"UPR_ZMW_EWD", "UPR_ZMW_EWD", "UPR_ZMW_EWD", "UPR_ZMW_EWD", "UPR_ZMW_BRD"};
const TPrawaDokumentu kProdukcja{"UPR_PRD_ZPR_PLN", "UPR_PRD_ZPR_PLN", "UPR_PRD_ZPR_PLN", "UPR_PRD_ZPR_PLN",
                                 "UPR_PRD_ZPR_PLN"};
const TPrawaDokumentu kRozrachunki{"UPR_FNN_RZR", "UPR_FNN_RZR", "UPR_FNN_RZR", "UPR_FNN_RZR", "UPR_FNN_RZR"};
const TPrawaDokumentu kTransport{"UPR_LGS", "UPR_LGS", "UPR_LGS", "UPR_LGS", "UPR_LGS"};
const TPrawaDokumentu kWypozyczenie{"UPR_MSZ_URZ_DDJ", "UPR_MSZ_URZ_EDC", "UPR_MSZ_URZ_USN", "UPR_MSZ_URZ_EDC",
                                    "UPR_MSZ_URZ_EDC"};

// The first fitting row wins. A group has either one row with direction 0 or a pair 1 and -1; a 0
// row placed before such a pair would hide it.
const std::array kTabela{
    TWiersz{0, 1, kPrzyjecie},  TWiersz{0, -1, kWydanie},      TWiersz{1, 1, kZakup},     TWiersz{1, -1, kSprzedaz},
    TWiersz{2, 0, kFinanse},    TWiersz{3, 0, kZamowienie},    TWiersz{4, 0, kProdukcja}, TWiersz{5, 1, kPrzyjecie},
    TWiersz{5, -1, kWydanie},   TWiersz{6, 1, kPrzyjecie},     TWiersz{6, -1, kWydanie},  TWiersz{7, 0, kRozrachunki},
    TWiersz{8, 0, kTransport},  TWiersz{9, 1, kZakup},         TWiersz{9, -1, kSprzedaz}, TWiersz{10, 1, kZakup},
    TWiersz{10, -1, kSprzedaz}, TWiersz{14, 0, kWypozyczenie},
};

QString kodPolecenia(const TPrawaDokumentu &p, TLog::Polecenie polecenie)
{
    switch (polecenie) {
    case TLog::Polecenie::Dodaj: return p.dodaj;
    case TLog::Polecenie::Edytuj: return p.edytuj;
    case TLog::Polecenie::Usun: return p.usun;
    case TLog::Polecenie::Zatwierdz: return p.zatwierdz;
    case TLog::Polecenie::Brudnopis: return p.brudnopis;
    }
    return QString();
}

// The group and direction of the row of the identifier's table: false when there is no such row.
bool grupaKierunek(int numer, int id, const char *grupa, const char *kierunek, int &g, int &k)
{
    TvynTable *t = AppIF && id > 0 ? AppIF->Tables.Val(numer) : nullptr;
    TAppMapa rekord;
    if (!t || t->SelectRecordPk(&rekord, QString::number(id), true) <= 0)
        return false;
    // A missing group becomes -1 and is refused below; a missing direction becomes 0.
    g = vynIntValue(&rekord, QString::fromLatin1(grupa), -1);
    k = vynIntValue(&rekord, QString::fromLatin1(kierunek), 0);
    return g >= 0;
}

}   // namespace

TPrawaDokumentu Prawa(int grupa, int kierunek)
{
    // Group 1 with direction -1 passes over {1, 1} and gets kSprzedaz. With direction 0 it fits
    // neither of its rows and ends with empty codes, like the unlisted group 11.
    for (const TWiersz &w : kTabela)
        if (w.grupa == grupa && (w.kierunek == 0 || w.kierunek == kierunek))
            return w.prawa;
    return {};
}

QString KodPrawa(TLog::Polecenie polecenie, int idDokumentu, int idRodzaju)
{
    int grupa = -1;
    int kierunek = 0;
    // An id above 0 decides alone: when its row is not found, the kind is not tried.
    const bool znany = idDokumentu > 0
        ? grupaKierunek(IDX("MI_DEW"), idDokumentu, "RD_DKM_GRUPA", "RD_DKM_KIERUNEK", grupa, kierunek)
        : grupaKierunek(IDX("MI_DKM"), idRodzaju, "GRUPA", "KIERUNEK", grupa, kierunek);
    return znany ? kodPolecenia(Prawa(grupa, kierunek), polecenie) : QString();
}

}   // namespace LogPrawaDokumentow

// The command only chooses the document. With a row stored under document 5 and values naming 7,
// Dodaj asks about 7, Edytuj and Usun about 5.
QString TLogPozycjiDokumentu::KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const
{
    static const QString kFkDew = QStringLiteral("FK_DEW");
    const auto zapisany = [&] {
        QString fk;
        if (Tabela() && vyn::rtl::StrToIntDef(pk, 0) > 0)
            Tabela()->SelectFieldPk(fk, kFkDew, pk);
        return vyn::rtl::StrToIntDef(fk, 0);
    };
    // A new row (a clone too) goes to the values' document; a stored row belongs to its own, whatever
    // document a caller names.
    int dokument = 0;
    if (polecenie == Polecenie::Dodaj)
        dokument = vynIntValue(wartosci, kFkDew, 0);
    if (dokument <= 0)
        dokument = zapisany();
    // Dodaj has already tried the values, so only the other commands fall back to them.
    if (dokument <= 0 && polecenie != Polecenie::Dodaj)
        dokument = vynIntValue(wartosci, kFkDew, 0);
    // With no document found both ids are 0, nothing is read and the code is empty.
    return LogPrawaDokumentow::KodPrawa(Polecenie::Edytuj, dokument, 0);
}
