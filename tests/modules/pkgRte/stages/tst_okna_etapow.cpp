// SPDX-License-Identifier: GPL-3.0-or-later
// The stage lists and the stage form offscreen, made by the plug-in's registered creators and
// openers: the technology's stages in their order moved by the database, operations dropped on the
// list (on a row: linked after it), the choice list limited to the offered predecessors, and the
// form's tabs, dependent check boxes and empty machine.

#include "RteTestSupport.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uAppRepozytoria.h"
#include "ufmOpwLst.h"
#include "ufmTopLst.h"
#include "uLogTop.h"
#include "ufrTopEdc.h"
#include "uvynFormularz.h"
#include "uvynZakladki.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

using namespace rte_test;

namespace {

class OknaEtapow : public OknaRte
{
protected:
    // Hides the base ramka and supplies its third argument: "MI_TOP" for the choice list MI_TOP_,
    // null for other identifiers. The identifiers are wrapped in QLatin1String because comparing
    // two const char pointers would compare addresses, not text.
    template <class T>
    T *ramka(const char *identyfikator, TAppMapa parametry)
    {
        const bool wybor = QLatin1String(identyfikator) == QLatin1String("MI_TOP_");
        return OknaRte::ramka<T>(identyfikator, std::move(parametry), wybor ? "MI_TOP" : nullptr);
    }
    // Parameters tying a stage list to one technology: the foreign key column and its value, plus
    // the drag and drop identifier. The value travels as text, like the ids the fixture returns.
    TAppMapa etapyTechnologii(const QString &tpr)
    {
        return {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_TPR")},
                {QStringLiteral("_@FK_VALUE"), tpr},
                {QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_TOP")}};
    }
};

// Reads the codes in the grid's row order, so comparing the result checks the order of the stages
// as well as which ones are there.
QStringList kody(const TxfmListaBazowa &lista)
{
    QStringList k;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        k << lista.tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
    return k;
}

// Finds a stage's row by id, since its position changes with each move. Gives -1 when the grid
// does not hold the stage, which the drop test uses as its sign of a missing row.
int wiersz(const TxfmListaBazowa &lista, const QString &id)
{
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->value(r, QStringLiteral("tvMainID")).toString() == id)
            return r;
    return -1;
}

TEST_F(OknaEtapow, ListaEtapowWKolejnosciPrzesuwanaPrzezBaze)
{
    const QString t = technologia(QStringLiteral("OKNA-KOL"));
    const QString a = etap(t, QStringLiteral("A")), b = etap(t, QStringLiteral("B"));
    // The id of C is not kept because no step moves C itself; it is there to be passed by A at the
    // end.
    etap(t, QStringLiteral("C"));
    auto *lista = ramka<TfmTopLst>("MI_TOP", etapyTechnologii(t));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · ETAPY PRODUKCJI · "));
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    EXPECT_EQ(lista->sbGora->toolTip(), QStringLiteral("Przesuń wyżej"));
    EXPECT_EQ(lista->sbDol->toolTip(), QStringLiteral("Przesuń niżej"));
    EXPECT_EQ(lista->sbGora->property("tag").toInt(), -1);
    EXPECT_EQ(lista->sbDol->property("tag").toInt(), 1);
    EXPECT_EQ(kody(*lista), QStringList({"A", "B", "C"}));
    // The kind and the required flag as the grid paints them, through the columns' editor items.
    const auto pokazane = [lista](const char *pole, const QVariant &v) {
        // Goes from the field name to the grid column and from there to the editor item the column
        // refers to. Without an item the lambda gives an empty text, so the comparison fails
        // instead of dereferencing null.
        const auto &kolumna = lista->tvMain->column(lista->ZnajdzKolumne(QLatin1String(pole)));
        const vyn::widgets::EditItem *e = TAppRepozytoria::cxerMain().get(kolumna.repositoryItem);
        return e ? e->displayText(v) : QString();
    };
    EXPECT_EQ(pokazane("TYP", 0), QStringLiteral("Obróbka"));
    EXPECT_EQ(pokazane("TYP", 1), QStringLiteral("Montaż"));
    EXPECT_EQ(pokazane("WYMAGANA", 0), QStringLiteral("Nie"));
    // Takes the value from the first row rather than a literal, so it also shows that a stage made
    // by the fixture is a required one.
    EXPECT_EQ(pokazane("WYMAGANA", lista->tvMain->value(0, QStringLiteral("tvMainWYMAGANA"))), QStringLiteral("Tak"));

    // The buttons act on the current row, so B is looked up by id and focused before the click.
    lista->tvMain->setFocusedRow(wiersz(*lista, b));
    lista->sbGora->click();
    EXPECT_EQ(kody(*lista), QStringList({"B", "A", "C"}));
    // The current row follows the stage and not the position. The next click relies on that: it
    // moves B again, now from the first place, without a new focus.
    EXPECT_EQ(lista->BiezaceId(), b.toInt());
    lista->sbGora->click();   // the first moved up: the database changes nothing
    EXPECT_EQ(kody(*lista), QStringList({"B", "A", "C"}));
    // A stands second after B went up, so moving it down turns B, A, C into B, C, A.
    lista->tvMain->setFocusedRow(wiersz(*lista, a));
    lista->sbDol->click();
    // Reads the order from the table and not from the grid, which proves the move was stored. The
    // inner select sorts by KOLEJNOSC before LIST joins the codes with no separator, hence "BCA".
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(KOD, '') FROM (SELECT KOD FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = %1 "
                                   "ORDER BY KOLEJNOSC)")
                        .arg(t)),
              QStringLiteral("BCA"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    zrzutOkna(host.get(), "rte_lista_etapow");

    // An empty technology: moving with no current row does nothing.
    auto *pusta = ramka<TfmTopLst>("MI_TOP", etapyTechnologii(technologia(QStringLiteral("OKNA-PUSTA"))));
    ASSERT_NE(pusta, nullptr);
    pusta->sbDol->click();
    EXPECT_EQ(komunikaty.count(), 0);
}

// The cases run one after another on the same technology, so the links to A add up from case to
// case and the order of the table matters.
TEST_F(OknaEtapow, UpuszczenieOperacjiDodajeEtapIPoprzednika)
{
    const QString t = technologia(QStringLiteral("OKNA-DROP"));
    const QString a = etap(t, QStringLiteral("A"));
    const QString otc = operacja(QStringLiteral("OKNA-SZLIF"));
    FormularzZastepczy forma("MI_TOP");
    ListaZastepcza operacje("MI_OTC");
    auto *lista = ramka<TfmTopLst>("MI_TOP", etapyTechnologii(t));
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->DropAccepted(QStringLiteral("MI_OTC"), QString()));
    EXPECT_FALSE(lista->DropAccepted(QStringLiteral("MI_PRD"), QString()));
    // The predecessor ids of one stage joined into a text. A stage without links has no rows to
    // join, and the test expects an empty text for it.
    const auto poprzednicy = [&](const QString &etap) {
        return tekst(QStringLiteral("SELECT LIST(FK_OPW_TOP_POPRZEDNIK) FROM OPERACJE_POWIAZANIA WHERE FK_OPW_TOP = ")
                     + etap);
    };
    // The highest stage id in the technology serves as a marker: a drop added a stage exactly when
    // this value differs before and after. It also gives the id of the new stage for the later
    // checks.
    const auto ostatni = [&] {
        return tekst(QStringLiteral("SELECT MAX(ID) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = ") + t);
    };
    struct Przypadek
    {
        const char *nazwa;
        // ids holds the dropped operations separated by commas; cel is the id of the stage dropped
        // on, or "0" for the empty area.
        QString ids, cel;
        bool zatwierdz;
        bool dodany;
        const char *poprzednik;   // of the new stage
        // How many times the drop is expected to open the operation list.
        int list;
        int poA;   // links after A, after the drop
    };
    // The last column traces the links after A: the drop on the empty area makes none (0), the
    // drop on A's row makes one (1), and the failed add and the drop of several operations leave
    // that 1 unchanged. Several operations at once open the operation list one time and add
    // nothing here.
    const Przypadek przypadki[] = {
        {"na pusty obszar", otc, QStringLiteral("0"), true, true, "", 0, 0},
        {"na wiersz", otc, a, true, true, "A", 0, 1},
        {"nieudane dodanie", otc, a, false, false, "", 0, 1},
        {"kilka operacji", otc + u',' + a, QStringLiteral("0"), true, false, "", 1, 1},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Cleared for each case so that the count below belongs to this drop alone.
        operacje.wywolania.clear();
        // Plays the user in the stage form: returning the stage's id confirms it, returning 0
        // cancels. In the cancelled case the new stage and its link must both be gone.
        forma.praca = [&](const QString &id, TAppMapa *, TAppMapa *) { return p.zatwierdz ? id.toInt() : 0; };
        const QString przed = ostatni();
        lista->OnDrop(QStringLiteral("MI_OTC"), p.ids, p.cel);
        EXPECT_EQ(int(operacje.wywolania.size()), p.list);
        const QString po = ostatni();
        EXPECT_EQ(po != przed, p.dodany);
        if (p.dodany) {
            // The text in the table only says whether a predecessor is expected; the value
            // compared is the id of A, as the link stores ids and not codes.
            EXPECT_EQ(poprzednicy(po), QLatin1String(p.poprzednik).isEmpty() ? QString() : a);
            EXPECT_NE(wiersz(*lista, po), -1) << "the list shows the new stage";
        }
        // Counts links from the whole table, so a link left behind by a cancelled add would show
        // up here even though its stage is not the latest one.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJE_POWIAZANIA WHERE FK_OPW_TOP_POPRZEDNIK = ") + a),
                  p.poA);
    }
    // Another source, or no master technology: nothing.
    const QString przed = ostatni();
    lista->OnDrop(QStringLiteral("MI_PRD"), otc, QStringLiteral("0"));
    EXPECT_EQ(ostatni(), przed);
}

TEST_F(OknaEtapow, ListaWyboruTylkoOferowanychPoprzednikow)
{
    const QString t = technologia(QStringLiteral("OKNA-WYBOR"));
    const QString a = etap(t, QStringLiteral("A")), b = etap(t, QStringLiteral("B")), c = etap(t, QStringLiteral("C"));
    const QString d = etap(t, QStringLiteral("D"));
    // The first argument is the stage, the second its predecessor. The two calls build the chain
    // A, B, C, while D stays unlinked.
    powiazanie(b, a);
    powiazanie(c, b);
    const QString sam = etap(technologia(QStringLiteral("OKNA-SAM")), QStringLiteral("S"));
    struct Przypadek
    {
        QString etap;
        QStringList oferowane;
    };
    // C is not offered itself nor B, already its direct predecessor, but is offered A, which
    // precedes it only through B. B is not offered A, already linked, nor C, which follows it and
    // would close a loop, so D remains. D has no links and gets the other three. S is alone in its
    // technology and gets nothing, which shows that stages of other technologies stay out.
    const Przypadek przypadki[] = {
        {c, {"A", "D"}},
        {b, {"D"}},
        {d, {"A", "B", "C"}},
        {sam, {}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.etap.toStdString());
        auto *lista = ramka<TfmTop_Lst>("MI_TOP_", {{QStringLiteral("TOP_ID"), p.etap}});
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(kody(*lista), p.oferowane);
        EXPECT_EQ(lista->Params->at(QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("1"));
    }
    // Without a stage: every stage of every technology.
    auto *wszystkie = ramka<TfmTop_Lst>("MI_TOP_", {});
    ASSERT_NE(wszystkie, nullptr);
    // Compared with a count of the whole table, because the database may hold stages this test did
    // not make.
    EXPECT_EQ(wszystkie->tvMain->rowCount(), liczba(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIE_OPERACJE")));

    // The predecessor list of a stage: its links, no edit, no clone.
    auto *linki = ramka<TfmOpwLst>("MI_OPW",
                                   {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_OPW_TOP")},
                                    {QStringLiteral("_@FK_VALUE"), c},
                                    {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}});
    ASSERT_NE(linki, nullptr);
    EXPECT_EQ(linki->getTitle(), QStringLiteral(" · ETAPY POPRZEDZAJĄCE · "));
    EXPECT_TRUE(linki->sbEdytuj->isHidden());
    EXPECT_TRUE(linki->sbKlonuj->isHidden());
    // Asserted, not just expected, because the next line reads row 0. C has one row, B: its link
    // to A is indirect and is not listed.
    ASSERT_EQ(linki->tvMain->rowCount(), 1);
    EXPECT_EQ(linki->tvMain->value(0, QStringLiteral("tvMainKOD_TOP")).toString(), QStringLiteral("B"));
    zrzutOkna(linki, "rte_lista_poprzednikow");
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// The stage form opened by its registered opener on the stage, `praca` playing the user, then the
// button pressed.
int formularz(const QString &id, TAppMapa params, const std::function<void(TfrTopEdc &)> &praca, const char *przycisk)
{
    // The steps are queued before the opener is called, as that call returns only after the form
    // has closed.
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *w) {
            auto *forma = qobject_cast<TfrTopEdc *>(w);
            // A failed ASSERT leaves this lambda only, so praca is skipped while the driver goes
            // on to the queued button.
            ASSERT_NE(forma, nullptr);
            praca(*forma);
        })
        .press(QLatin1String(przycisk));
    const int n = IDX("MI_TOP");
    TAppMapa wartosci;
    const int wynik = AppIF->Edits.Val(n)(n, true, id, &params, &wartosci, nullptr);
    // A step still pending means that the form did not open or the driver could not get through
    // its queue, in which case the returned result says little.
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

TEST_F(OknaEtapow, FormularzEtapuZakladkiIZaleznosci)
{
    const QString t = technologia(QStringLiteral("OKNA-FORMA"));
    const QString a = etap(t, QStringLiteral("PIERWSZY"));
    // Sets the opposite of what the automatic end will force: start off, quantity edit on,
    // quantity 5. Each forced value is then a visible change and cannot pass by being there
    // already.
    wykonaj(QStringLiteral("UPDATE TECHNOLOGIE_OPERACJE SET FK_TOP_MSZ = NULL, ZAKONCZ_AUTOMATYCZNIE = 0, "
                           "ROZPOCZNIJ_AUTOMATYCZNIE = 0, EDYCJA_ILOSCI = 1, ILOSC_DOMYSLNA = 5 WHERE ID = ")
            + a);
    namespace w = vyn::widgets;
    ListaZastepcza operacje("MI_OTC");
    QStringList zakladki;
    // Filled while the form is open and checked after it closes; starting from false, it fails the
    // test if the form never appears.
    bool ostrzezenie = false;
    const int wynik = formularz(
        a, {},
        [&](TfrTopEdc &f) {
            f.show();
            QTabWidget *tabs = f.lcgDetails->tabs();
            // Makes each tab current in turn for its picture and collects the captions in tab
            // order, so the comparison further down checks the order too.
            for (int i = 0; i < tabs->count(); ++i) {
                zakladki << tabs->tabText(i);
                tabs->setCurrentIndex(i);
                zrzutOkna(&f, qPrintable(QStringLiteral("rte_forma_etapu_%1").arg(i + 1)));
            }
            ostrzezenie =
                !f.laOstrzezenie->isHidden() && f.laOstrzezenie->text().endsWith(QStringLiteral("\nod odbiorców!"));
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA ETAPU · "));
            // Ticking the automatic end forces the start on, the quantity to 0 and its edit off, all three off.
            vyn::views::Zaznacz(f.ckZakoncz_Automatycznie, true);
            // ControlsDep applies the rules of one numbered section; section 2 covers the controls
            // that depend on the automatic end. The expectations are read after this call.
            f.ControlsDep(2);
            EXPECT_TRUE(vyn::views::Zaznaczony(f.ckRozpocznij_Automatycznie));
            EXPECT_FALSE(vyn::views::Zaznaczony(f.ckEdycja_Ilosci));
            EXPECT_EQ(f.meIlosc_Domyslna->value().toDouble(), 0.0);
            for (QWidget *e :
                 std::initializer_list<QWidget *>{f.ckRozpocznij_Automatycznie, f.meIlosc_Domyslna, f.ckEdycja_Ilosci})
                EXPECT_FALSE(e->isEnabled());
            // Clearing it enables them again without restoring the values.
            vyn::views::Zaznacz(f.ckZakoncz_Automatycznie, false);
            f.ControlsDep(2);
            // The start stays ticked and the quantity edit stays cleared, so these forced values,
            // not the original ones, are what the confirmation saves.
            EXPECT_TRUE(vyn::views::Zaznaczony(f.ckRozpocznij_Automatycznie));
            EXPECT_TRUE(f.ckEdycja_Ilosci->isEnabled());
            EXPECT_FALSE(vyn::views::Zaznaczony(f.ckEdycja_Ilosci));
            // A section number the form does not know is reported with a message naming it.
            f.ControlsDep(7);
            EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Próba wywołania nieistniejącej sekcji 7!"));
        },
        "btZatwierdz");
    EXPECT_EQ(wynik, a.toInt());
    EXPECT_EQ(zakladki, QStringList({"Dane", "Etapy poprzedzające", "Szczegóły", "Załączniki"}));
    EXPECT_TRUE(ostrzezenie) << "the warning shows for an existing stage";
    // Saved: no machine as NULL, the stage no longer new, the flags as left.
    EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(CAST(FK_TOP_MSZ AS VARCHAR(10)), 'NULL') || ':' || NOWY || ':' || "
                                   "ROZPOCZNIJ_AUTOMATYCZNIE || ':' || EDYCJA_ILOSCI || ':' || "
                                   "CAST(ILOSC_DOMYSLNA AS INTEGER) FROM TECHNOLOGIE_OPERACJE WHERE ID = ")
                    + a),
              QStringLiteral("NULL:0:1:0:0"));

    // The first stage opened with UKRYJ_POPRZEDNIKI "1" has no predecessor tab; a new stage no warning.
    formularz(
        a, {{QStringLiteral("UKRYJ_POPRZEDNIKI"), QStringLiteral("1")}, {QStringLiteral("_@PK_VALUE"), a}},
        [&](TfrTopEdc &f) {
            EXPECT_FALSE(w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgPoprzednicy")));
            EXPECT_TRUE(f.laOstrzezenie->isHidden());
            // The id is that of the same saved stage as in the first opening, so the title for a
            // new stage comes from the parameters passed and not from the row.
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWY ETAP · "));
        },
        "btAnuluj");
}

// A stage added to a technology (stored empty, then completed in its form, as the wizard and the
// stage list add one) registers work time, as the form proposes for a new stage.
TEST_F(OknaEtapow, NowyEtapRejestrujeCzasPracy)
{
    const QString t = technologia(QStringLiteral("OKNA-NOWY"));
    const QString otc = operacja(QStringLiteral("OKNA-MONTAZ"));
    bool rejestruje = false;
    // Dodaj opens the form itself, so the driver has to be ready before it is called.
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *w) {
            auto *f = qobject_cast<TfrTopEdc *>(w);
            ASSERT_NE(f, nullptr);
            // Read before the confirmation, which separates what the form proposes from what the
            // row holds after saving.
            rejestruje = vyn::views::Zaznaczony(f->ckRejestruj_Czas_Pracy);
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params{{QStringLiteral("ID_TPR"), t}, {QStringLiteral("ID_OTC"), otc}};
    TAppMapa wartosci;
    const int id = logika<LogTop>("MI_TOP").Dodaj(&params, &wartosci, nullptr);
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_TRUE(rejestruje) << "the form proposes registering work time on the new stage";
    // The code equals the operation's code although nobody typed one, so the stage took it from
    // the operation given in ID_OTC.
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOD || ':' || REJESTRUJ_CZAS_PRACY FROM TECHNOLOGIE_OPERACJE WHERE ID = %1")
                        .arg(id)),
              QStringLiteral("OKNA-MONTAZ:1"));
}

}   // namespace
