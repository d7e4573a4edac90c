# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGCTC2_DIR ${CMAKE_SOURCE_DIR}/modules/pkgCtc2)
set(PKGCTC2_FOLDERS
    registration
    contractors
    groups
    calendar
    production
    workcalendar
    contacts
    addresses
    customernames
    documents
    parts
    activities
    projects
    members
    stages
    email
    letters/dictionaries
    letters/items
    letters/variables
    letters/content
    letters/patterns
    letters/letter
    letters/view
)
set(PKGCTC2_SOURCES
    # the registration table (the plug-in entry pkgCtc2.cpp is the module's own)
    ${PKGCTC2_DIR}/registration/uCtcPrawa.h
    ${PKGCTC2_DIR}/registration/uCtcRejestracja.cpp ${PKGCTC2_DIR}/registration/uCtcRejestracja.h
    # contractors: their logic with the edit transaction
    ${PKGCTC2_DIR}/contractors/uLogKnt.cpp ${PKGCTC2_DIR}/contractors/uLogKnt.h
    # the contractors list with its group filter and dependent tabs
    ${PKGCTC2_DIR}/contractors/ufmKntLst.cpp ${PKGCTC2_DIR}/contractors/ufmKntLst.h
    # the contractor's edit form with its tabs
    ${PKGCTC2_DIR}/contractors/ufrKntEdc.cpp ${PKGCTC2_DIR}/contractors/ufrKntEdc.h
    # the editors and rules shared by the two edit forms
    ${PKGCTC2_DIR}/contractors/uKntPola.cpp ${PKGCTC2_DIR}/contractors/uKntPola.h
    # the multi-record edit form: chosen columns of several contractors at once
    ${PKGCTC2_DIR}/contractors/ufrKntEdc_.cpp ${PKGCTC2_DIR}/contractors/ufrKntEdc_.h
    # the contractor card print with its bank accounts, its built-in layout the group's default
    ${PKGCTC2_DIR}/contractors/ufrKntPrn.cpp ${PKGCTC2_DIR}/contractors/ufrKntPrn.h
    ${PKGCTC2_DIR}/contractors/pkgCtc2Wydruki.qrc
    # contact persons of contractors
    ${PKGCTC2_DIR}/contacts/uLogOkn.cpp ${PKGCTC2_DIR}/contacts/uLogOkn.h
    ${PKGCTC2_DIR}/contacts/ufrOknEdc.cpp ${PKGCTC2_DIR}/contacts/ufrOknEdc.h
    ${PKGCTC2_DIR}/contacts/ufmOknLst.cpp ${PKGCTC2_DIR}/contacts/ufmOknLst.h
    ${PKGCTC2_DIR}/contacts/ufmOknZalLst.cpp ${PKGCTC2_DIR}/contacts/ufmOknZalLst.h
    # the activity and calendar-event commands of the contractor and contact-person lists
    ${PKGCTC2_DIR}/contacts/uCrmPolecenia.cpp ${PKGCTC2_DIR}/contacts/uCrmPolecenia.h
    # addresses of contractors
    ${PKGCTC2_DIR}/addresses/uLogAdr.cpp ${PKGCTC2_DIR}/addresses/uLogAdr.h
    ${PKGCTC2_DIR}/addresses/ufrAdrEdc.cpp ${PKGCTC2_DIR}/addresses/ufrAdrEdc.h
    ${PKGCTC2_DIR}/addresses/ufmAdrLst.cpp ${PKGCTC2_DIR}/addresses/ufmAdrLst.h
    # a recipient's own code and name of a product
    ${PKGCTC2_DIR}/customernames/uLogPod.cpp ${PKGCTC2_DIR}/customernames/uLogPod.h
    ${PKGCTC2_DIR}/customernames/ufmPodLst.cpp ${PKGCTC2_DIR}/customernames/ufmPodLst.h
    ${PKGCTC2_DIR}/customernames/ufmPodPrdLst.cpp ${PKGCTC2_DIR}/customernames/ufmPodPrdLst.h
    ${PKGCTC2_DIR}/customernames/ufrPodEdc.cpp ${PKGCTC2_DIR}/customernames/ufrPodEdc.h
    # the documents of one contractor
    ${PKGCTC2_DIR}/documents/ufmDewLst.cpp ${PKGCTC2_DIR}/documents/ufmDewLst.h
    # the products that are parts
    ${PKGCTC2_DIR}/parts/ufmPrdCzesciLst.cpp ${PKGCTC2_DIR}/parts/ufmPrdCzesciLst.h
    # contractor groups (a tree) with their list and form, and a contractor's memberships in them
    ${PKGCTC2_DIR}/groups/uLogKgr.cpp ${PKGCTC2_DIR}/groups/uLogKgr.h
    ${PKGCTC2_DIR}/groups/ufmKgrLst.cpp ${PKGCTC2_DIR}/groups/ufmKgrLst.h
    ${PKGCTC2_DIR}/groups/ufrKgrEdc.cpp ${PKGCTC2_DIR}/groups/ufrKgrEdc.h
    # the letter groups and template kinds: logic, tree lists, trees beside other lists, edit forms
    ${PKGCTC2_DIR}/letters/dictionaries/uPismaSlowniki.cpp ${PKGCTC2_DIR}/letters/dictionaries/uPismaSlowniki.h
    ${PKGCTC2_DIR}/letters/dictionaries/ufmPismaSlownikLst.cpp ${PKGCTC2_DIR}/letters/dictionaries/ufmPismaSlownikLst.h
    ${PKGCTC2_DIR}/letters/dictionaries/ufmPismaTree.cpp ${PKGCTC2_DIR}/letters/dictionaries/ufmPismaTree.h
    ${PKGCTC2_DIR}/letters/dictionaries/ufrPismaSlownikEdc.cpp ${PKGCTC2_DIR}/letters/dictionaries/ufrPismaSlownikEdc.h
    ${PKGCTC2_DIR}/letters/dictionaries/uDrzewoObokListy.cpp ${PKGCTC2_DIR}/letters/dictionaries/uDrzewoObokListy.h
    ${PKGCTC2_DIR}/letters/dictionaries/ufmListaObokDrzewa.cpp ${PKGCTC2_DIR}/letters/dictionaries/ufmListaObokDrzewa.h
    # the rich-text content of the letter records: the editor frame, its load and save
    ${PKGCTC2_DIR}/letters/content/uTrescPisma.cpp ${PKGCTC2_DIR}/letters/content/uTrescPisma.h
    # the document patterns and their positions: logic, the list beside the groups, the forms
    ${PKGCTC2_DIR}/letters/patterns/uLogPwz.cpp ${PKGCTC2_DIR}/letters/patterns/uLogPwz.h
    ${PKGCTC2_DIR}/letters/patterns/uLogPwp.cpp ${PKGCTC2_DIR}/letters/patterns/uLogPwp.h
    ${PKGCTC2_DIR}/letters/patterns/ufmPwzLst.cpp ${PKGCTC2_DIR}/letters/patterns/ufmPwzLst.h
    ${PKGCTC2_DIR}/letters/patterns/ufrPwzEdc.cpp ${PKGCTC2_DIR}/letters/patterns/ufrPwzEdc.h
    # the template items: logic, the list beside the kinds tree, the editor with the content
    ${PKGCTC2_DIR}/letters/items/uLogPps.cpp ${PKGCTC2_DIR}/letters/items/uLogPps.h
    ${PKGCTC2_DIR}/letters/items/ufmPpsLst.cpp ${PKGCTC2_DIR}/letters/items/ufmPpsLst.h
    ${PKGCTC2_DIR}/letters/items/ufrPpsEdc.cpp ${PKGCTC2_DIR}/letters/items/ufrPpsEdc.h
    # the letters: logic with the transaction and revisions, the list beside the groups, the editor
    ${PKGCTC2_DIR}/letters/letter/uLogPsm.cpp ${PKGCTC2_DIR}/letters/letter/uLogPsm.h
    ${PKGCTC2_DIR}/letters/letter/ufmPsmLst.cpp ${PKGCTC2_DIR}/letters/letter/ufmPsmLst.h
    ${PKGCTC2_DIR}/letters/letter/ufrPsmEdc.cpp ${PKGCTC2_DIR}/letters/letter/ufrPsmEdc.h
    # the letter variables: their logic, list and form, the name dialog
    ${PKGCTC2_DIR}/letters/variables/uLogPzm.cpp ${PKGCTC2_DIR}/letters/variables/uLogPzm.h
    ${PKGCTC2_DIR}/letters/variables/ufrZmiennaDlg.cpp ${PKGCTC2_DIR}/letters/variables/ufrZmiennaDlg.h
    # the document view dialog
    ${PKGCTC2_DIR}/letters/view/ufrRtfViewDlg.cpp ${PKGCTC2_DIR}/letters/view/ufrRtfViewDlg.h
    ${PKGCTC2_DIR}/groups/uLogK2K.cpp ${PKGCTC2_DIR}/groups/uLogK2K.h
    ${PKGCTC2_DIR}/groups/ufmK2KLst.cpp ${PKGCTC2_DIR}/groups/ufmK2KLst.h
    # calendar events and their reminders: the logic with its operations, the calendar's clock
    ${PKGCTC2_DIR}/calendar/uLogKln.cpp ${PKGCTC2_DIR}/calendar/uLogKln.h
    ${PKGCTC2_DIR}/calendar/uKlnZegar.cpp ${PKGCTC2_DIR}/calendar/uKlnZegar.h
    # the event editor with the labels and reminder lead times it shares with the calendar's menus
    ${PKGCTC2_DIR}/calendar/ufrKlnEdc.cpp ${PKGCTC2_DIR}/calendar/ufrKlnEdc.h
    ${PKGCTC2_DIR}/calendar/uKlnEtykiety.cpp ${PKGCTC2_DIR}/calendar/uKlnEtykiety.h
    # the go-to-date dialog of the calendars
    ${PKGCTC2_DIR}/calendar/ufrKlnDlg.cpp ${PKGCTC2_DIR}/calendar/ufrKlnDlg.h
    # the personal calendar of events
    ${PKGCTC2_DIR}/calendar/ufmKln.cpp ${PKGCTC2_DIR}/calendar/ufmKln.h
    ${PKGCTC2_DIR}/calendar/uKlnWidoki.cpp ${PKGCTC2_DIR}/calendar/uKlnWidoki.h
    # due reminders: their conditions and steps, the reminders tree and the due-reminders list
    ${PKGCTC2_DIR}/calendar/uKlnPrzypomnienia.cpp ${PKGCTC2_DIR}/calendar/uKlnPrzypomnienia.h
    ${PKGCTC2_DIR}/calendar/ufmKlnTree.cpp ${PKGCTC2_DIR}/calendar/ufmKlnTree.h
    ${PKGCTC2_DIR}/calendar/ufmKlnLst.cpp ${PKGCTC2_DIR}/calendar/ufmKlnLst.h
    # the events of one contractor or contact person
    ${PKGCTC2_DIR}/calendar/ufmKlnLstZal.cpp ${PKGCTC2_DIR}/calendar/ufmKlnLstZal.h
    # production: employees assigned to orders by name, piece-work groups with their members and
    # form, the dependent main list of work-time registrations
    ${PKGCTC2_DIR}/production/uLogPpr.cpp ${PKGCTC2_DIR}/production/uLogPpr.h
    ${PKGCTC2_DIR}/production/uLogAgr.cpp ${PKGCTC2_DIR}/production/uLogAgr.h
    ${PKGCTC2_DIR}/production/uLogApr.cpp ${PKGCTC2_DIR}/production/uLogApr.h
    ${PKGCTC2_DIR}/production/ufrAgrEdc.cpp ${PKGCTC2_DIR}/production/ufrAgrEdc.h
    ${PKGCTC2_DIR}/production/ufmMainZalLst.cpp ${PKGCTC2_DIR}/production/ufmMainZalLst.h
    # work-calendar templates: their logic with the day and copy operations, list and edit form
    ${PKGCTC2_DIR}/workcalendar/uLogKps.cpp ${PKGCTC2_DIR}/workcalendar/uLogKps.h
    ${PKGCTC2_DIR}/workcalendar/ufmKpsLst.cpp ${PKGCTC2_DIR}/workcalendar/ufmKpsLst.h
    ${PKGCTC2_DIR}/workcalendar/ufrKpsEdc.cpp ${PKGCTC2_DIR}/workcalendar/ufrKpsEdc.h
    # the scheduler frame's calendar kinds with the query each loads
    ${PKGCTC2_DIR}/workcalendar/uKalendarzRodzaje.cpp ${PKGCTC2_DIR}/workcalendar/uKalendarzRodzaje.h
    ${PKGCTC2_DIR}/workcalendar/ufmKalendarz.cpp ${PKGCTC2_DIR}/workcalendar/ufmKalendarz.h
    ${PKGCTC2_DIR}/workcalendar/ufmKalendarzSzablony.cpp
    # the day-pattern dialog of the work-calendar operations
    ${PKGCTC2_DIR}/workcalendar/ufrSelDlg.cpp ${PKGCTC2_DIR}/workcalendar/ufrSelDlg.h
    # CRM activities: their logic with the placeholder insert and the next contact
    ${PKGCTC2_DIR}/activities/uLogAkt.cpp ${PKGCTC2_DIR}/activities/uLogAkt.h
    # the activity's edit form with the next-contact planner, the ratings and the attachments tab
    ${PKGCTC2_DIR}/activities/ufrAktEdc.cpp ${PKGCTC2_DIR}/activities/ufrAktEdc.h
    # the main list of activities and those of a contractor, a contact person and a project
    ${PKGCTC2_DIR}/activities/ufmAktLst.cpp ${PKGCTC2_DIR}/activities/ufmAktLst.h
    # CRM projects: the logic, the list with its five tabs and the edit form
    ${PKGCTC2_DIR}/projects/uLogPrj.cpp ${PKGCTC2_DIR}/projects/uLogPrj.h
    ${PKGCTC2_DIR}/projects/ufmPrjLst.cpp ${PKGCTC2_DIR}/projects/ufmPrjLst.h
    ${PKGCTC2_DIR}/projects/ufrPrjEdc.cpp ${PKGCTC2_DIR}/projects/ufrPrjEdc.h
    # the contractors and users of projects and the users of tasks: the multiple add and the lists
    ${PKGCTC2_DIR}/members/uLogCzlonkowie.cpp ${PKGCTC2_DIR}/members/uLogCzlonkowie.h
    ${PKGCTC2_DIR}/members/ufmCzlonkowieLst.cpp ${PKGCTC2_DIR}/members/ufmCzlonkowieLst.h
    # project stages and tasks: the logic, the stand-alone and the project-tab lists, the edit forms
    ${PKGCTC2_DIR}/stages/uLogEtapy.cpp ${PKGCTC2_DIR}/stages/uLogEtapy.h
    ${PKGCTC2_DIR}/stages/ufmEtapyLst.cpp ${PKGCTC2_DIR}/stages/ufmEtapyLst.h
    ${PKGCTC2_DIR}/stages/ufrEtapyEdc.cpp ${PKGCTC2_DIR}/stages/ufrEtapyEdc.h
    # outgoing e-mail: the messages' logic over the mail library and their recipients' logic
    ${PKGCTC2_DIR}/email/uLogEml.cpp ${PKGCTC2_DIR}/email/uLogEml.h
    ${PKGCTC2_DIR}/email/uLogEod.cpp ${PKGCTC2_DIR}/email/uLogEod.h
    # the messages list with its tabs and "Wyślij", the message editor with its unsent question
    ${PKGCTC2_DIR}/email/ufmEmlLst.cpp ${PKGCTC2_DIR}/email/ufmEmlLst.h
    ${PKGCTC2_DIR}/email/ufrEmlEdc.cpp ${PKGCTC2_DIR}/email/ufrEmlEdc.h
    # the recipients list, editor and dialog with the two fields they share
    ${PKGCTC2_DIR}/email/ufmEodLst.cpp ${PKGCTC2_DIR}/email/ufmEodLst.h
    ${PKGCTC2_DIR}/email/ufrEodEdc.cpp ${PKGCTC2_DIR}/email/ufrEodEdc.h
    ${PKGCTC2_DIR}/email/ufrEodDlg.cpp ${PKGCTC2_DIR}/email/ufrEodDlg.h
    ${PKGCTC2_DIR}/email/uEodPola.cpp ${PKGCTC2_DIR}/email/uEodPola.h
)
