// SPDX-License-Identifier: GPL-3.0-or-later
// Every registered list frame of every plug-in opened with the key parameters its view names (its
// integer FK_ columns, ID and STATUS): first with the keys of a row it shows, then with a part that
// is no key after each. A list that takes such a parameter still shows that row both times, the bad
// part reaches none of its conditions and a WARNING line names it; one bad key empties no list.
#include "ProgramTestSupport.h"

#include "DataSetModel.h"
#include "GridTableView.h"
#include "uvynFrame.h"
#include "uvynRefreshData.h"
#include "uvynView.h"

#include <QMenu>

namespace {

using namespace program;

const QString kZlyKlucz = QStringLiteral("2) OR (1=1");

// The list's conditions as text, one a line, sorted: what its rows are read under.
QStringList warunki(const TxfmListaBazowa &lista)
{
    QStringList w;
    for (const TvynConditions *c : {&lista.rdMain->Conditions, &lista.rdMain->FilterConditions})
        for (const auto &[pole, warunek] : *c)
            w << QStringLiteral("%1 %2 [%3] [%4]").arg(pole).arg(warunek.Operator).arg(warunek.Value, warunek.Value2);
    w.sort();
    return w;
}

// The key parameters a list of this view can take: its integer columns FK_…, ID and STATUS.
QStringList kolumnyKluczy(const TvynView &widok)
{
    QStringList k;
    for (const auto &[pole, opis] : widok.getFields())
        if ((pole.startsWith(QStringLiteral("FK_")) || pole == u"ID" || pole == u"STATUS")
            && widok.IsType(pole, vynSqlGlobal::dbfInteger))
            k << pole;
    return k;
}

// What one opening of a list showed.
struct Otwarcie
{
    bool jest = false;     // a list frame with a view was made
    QString klasa;         // its class
    QStringList warunki;   // its conditions
    QStringList wiersze;   // the keys of the rows it shows
    QStringList kolumny;   // its view's key columns
    TvynRecord pierwszy;   // the view's row of the first key shown
};

class KluczeList : public Program
{
protected:
    // The list frame n opened with the parameters, as the main window's tab holds it; each modal
    // window it shows is cancelled, a modeless one closed.
    Otwarcie otworz(int n, const TAppMapa &parametry, QWidget *rodzic)
    {
        Otwarcie o;
        {
            DialogAnswers odpowiedzi;
            TAppMapa p = parametry;
            auto holder = std::make_unique<QWidget>(rodzic);
            holder->resize(800, 600);
            holder->show();
            auto *lista = dynamic_cast<TxfmListaBazowa *>(AppIF->fmLista(n, n, n, &p, holder.get()));
            QCoreApplication::processEvents();
            if (lista && lista->View && lista->rdMain) {
                if (lista->RefreshCount == 0)
                    lista->Refresh(0);
                o.jest = true;
                o.klasa = QString::fromLatin1(lista->metaObject()->className());
                o.warunki = warunki(*lista);
                o.kolumny = kolumnyKluczy(*lista->View);
                const QString klucz =
                    lista->rdMain->getKeyField().isEmpty() ? QStringLiteral("ID") : lista->rdMain->getKeyField();
                const int kolumna = lista->mdMain->fieldIndex(klucz);
                for (int r = 0; kolumna >= 0 && r < lista->tvMain->rowCount(); ++r)
                    if (lista->tvMain->isDataRow(r))
                        o.wiersze << lista->mdMain->value(lista->tvMain->sourceRow(r), kolumna).toString();
                if (!o.wiersze.isEmpty() && klucz == lista->View->getPrimaryKey())
                    lista->View->SelectRecordPk(&o.pierwszy, o.wiersze.first(), true);
            }
        }
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != okno.get() && w->isVisible() && !qobject_cast<QMenu *>(w) && w->isWindow()
                && w->windowType() != Qt::ToolTip)
                w->close();
        return o;
    }
};

// Rows for the lists a fresh database leaves empty: a product, a draft document of each kind of
// the document lists and a receivable, of the own company in the first warehouse; removed again at
// the end.
class WierszeList
{
public:
    WierszeList()
    {
        m_produkt = wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, NAZWA"),
                           QStringLiteral("'KLUCZE-LIST', 'Produkt list'"));
        for (const char *kod : {"FA", "FWS", "PA", "WZ", "PZ", "ZO", "ZD"}) {
            const QString id =
                wartoscZBazy(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE")).toString();
            wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                   "DATA_WYSTAWIENIA, DATA_EWIDENCJI, STATUS) SELECT %1, 'KL/%1', ID, 1, 1, 1, "
                                   "CURRENT_DATE, CURRENT_DATE, 1 FROM DOKUMENTY WHERE KOD = '%2'")
                        .arg(id, QLatin1String(kod)));
            m_dokumenty << id;
        }
        m_rozrachunek =
            wiersz("G_RZR_ID", QStringLiteral("ROZRACHUNKI"),
                   QStringLiteral("KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT, FK_TKR, WALUTA_KURS"),
                   QStringLiteral("1, 'KL/R', 100, 1, 1, 1, 1, 1"));
    }
    ~WierszeList()
    {
        wykonajWBazie(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID IN (%1)").arg(m_dokumenty.join(u',')));
        wykonajWBazie(QStringLiteral("DELETE FROM ROZRACHUNKI WHERE ID = %1").arg(m_rozrachunek));
        wykonajWBazie(QStringLiteral("DELETE FROM PRODUKTY WHERE ID = %1").arg(m_produkt));
    }
    WierszeList(const WierszeList &) = delete;
    WierszeList &operator=(const WierszeList &) = delete;

private:
    QString m_produkt;
    QString m_rozrachunek;
    QStringList m_dokumenty;
};

TEST_F(KluczeList, ZlyKluczNieOproznia)
{
    const WierszeList wiersze;
    TfrMain &glowne = pokazane();
    QWidget *rodzic = glowne.cxPageControl1;
    QStringList bledy;
    int listy = 0, biorace = 0, zWierszem = 0;
    for (int n = 0; n < TAppInterface::Size(); ++n) {
        if (!AppIF->ListFrames.Exs(n))
            continue;
        const Otwarcie bez = otworz(n, {}, rodzic);
        const QString nazwa = QStringLiteral("%1 (%2)").arg(bez.klasa).arg(n);
        if (!bez.jest || bez.kolumny.isEmpty())
            continue;
        ++listy;
        // The keys of the first row shown, or 7 (no default of any list) where it shows none or
        // the column is empty.
        TAppMapa dobre, zle;
        for (const QString &k : bez.kolumny) {
            const auto w = bez.pierwszy.find(k);
            const QString wartosc = w == bez.pierwszy.end() || w->second.isEmpty() ? QStringLiteral("7") : w->second;
            dobre[k] = wartosc;
            zle[k] = wartosc + u'\n' + kZlyKlucz;
        }
        const Otwarcie dobry = otworz(n, dobre, rodzic);
        if (dobry.warunki == bez.warunki)
            continue;   // the list takes none of them
        ++biorace;
        const QString wiersz = bez.pierwszy.empty() ? QString() : bez.wiersze.first();
        if (!wiersz.isEmpty()) {
            ++zWierszem;
            if (!dobry.wiersze.contains(wiersz))
                bledy << nazwa + QStringLiteral(": wiersz ") + wiersz + QStringLiteral(" znika przy jego kluczach");
        }
        const qsizetype linii = log().size();
        const Otwarcie zly = otworz(n, zle, rodzic);
        const QString wpisy = log().mid(linii).join(u'\n');
        if (!wiersz.isEmpty() && !zly.wiersze.contains(wiersz))
            bledy << nazwa + QStringLiteral(": wiersz ") + wiersz + QStringLiteral(" znika przy złym kluczu");
        if (zly.warunki != dobry.warunki)
            bledy << nazwa + QStringLiteral(": warunki ") + zly.warunki.join(u',') + QStringLiteral(" zamiast ")
                    + dobry.warunki.join(u',');
        // Each parameter whose key a new condition of its column holds names its bad part.
        for (const QString &k : bez.kolumny) {
            const QRegularExpression wlasny(
                QStringLiteral("^%1 .*[\\[\\n]%2[\\]\\n]")
                    .arg(QRegularExpression::escape(k), QRegularExpression::escape(dobre[k])));
            bool wziety = false;
            for (const QString &w : dobry.warunki.filter(wlasny))
                wziety = wziety || !bez.warunki.contains(w);
            if (!wziety || wpisy.contains(QStringLiteral("parametr ") + k + QStringLiteral(" '") + kZlyKlucz + u'\''))
                continue;
            // A list that makes the condition whatever the key is (its own default) reads no key.
            TAppMapa inne = dobre;
            inne[k] = dobre[k] == u"7" ? QStringLiteral("8") : QStringLiteral("7");
            const QRegularExpression kolumna(QStringLiteral("^") + QRegularExpression::escape(k) + u' ');
            if (otworz(n, inne, rodzic).warunki.filter(kolumna) != dobry.warunki.filter(kolumna))
                bledy << nazwa + QStringLiteral(": brak ostrzeżenia o ") + k;
        }
    }
    std::cout << "lists " << listy << ", taking keys " << biorace << ", with a row " << zWierszem << std::endl;
    EXPECT_GT(listy, 100);
    EXPECT_GT(biorace, 0);
    EXPECT_EQ(bledy.join(u'\n'), QString());
}

}   // namespace
