<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CH" sourcelanguage="de_CH">
<context>
    <name>Dialogs</name>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>DisplayWords</name>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>FormKit</name>
    <message>
        <source>Sonderzeichen nicht erlaubt!</source>
        <translation>Caractères spéciaux non autorisés !</translation>
    </message>
    <message>
        <source>Sonder- oder Minuszeichen nicht erlaubt!</source>
        <translation>Caractères spéciaux ou signe moins non autorisés !</translation>
    </message>
    <message>
        <source>Der Eintrag ist zu lang, erlaubt sind höchstens %1 Zeichen!</source>
        <translation>La saisie est trop longue, %1 caractères au maximum sont autorisés !</translation>
    </message>
</context>
<context>
    <name>Ftp</name>
    <message>
        <source>Kein Update-Server eingestellt</source>
        <translation>Aucun serveur de mise à jour configuré</translation>
    </message>
    <message>
        <source>Ungültiger Dateiname</source>
        <translation>Nom de fichier non valable</translation>
    </message>
    <message>
        <source>Übertragung nicht verfügbar</source>
        <translation>Transfert non disponible</translation>
    </message>
    <message>
        <source>Die Datei kann nicht geschrieben werden</source>
        <translation>Le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Die Datei kann nicht angelegt werden</source>
        <translation>Le fichier ne peut pas être créé</translation>
    </message>
    <message>
        <source>Die Datei kann nicht ersetzt werden</source>
        <translation>Le fichier ne peut pas être remplacé</translation>
    </message>
</context>
<context>
    <name>Iban</name>
    <message>
        <source>Die IBAN ist ungültig: die Stellen 5 bis 9 (Institutsnummer) müssen eine Zahl sein!</source>
        <translation>L&apos;IBAN n&apos;est pas valable : les positions 5 à 9 (numéro d&apos;établissement) doivent être un nombre !</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Ungültige E-Mail Adresse im Feld %1!</source>
        <translation>Adresse e-mail non valable dans le champ %1 !</translation>
    </message>
    <message>
        <source>Keine Daten vorhanden!</source>
        <translation>Aucune donnée disponible !</translation>
    </message>
    <message>
        <source>Keine Daten zum Löschen vorhanden!</source>
        <translation>Aucune donnée à supprimer !</translation>
    </message>
    <message>
        <source>Keine Daten zum Bearbeiten vorhanden!</source>
        <translation>Aucune donnée à modifier !</translation>
    </message>
    <message>
        <source>Ungültige E-Mail Adresse!</source>
        <translation>Adresse e-mail non valable !</translation>
    </message>
    <message>
        <source>Bitte öffnen Sie die Lohnverwaltung!</source>
        <translation>Veuillez ouvrir la gestion des salaires !</translation>
    </message>
    <message>
        <source>Bitte zuerst Lohn-Programm starten!</source>
        <translation>Veuillez d&apos;abord démarrer le programme des salaires !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Lohnabzüge, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des déductions salariales, les données sont annulées !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Mitarbeiter, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement de l&apos;employé, les données sont annulées !</translation>
    </message>
</context>
<context>
    <name>MonthKeys</name>
    <message>
        <source>JANUAR</source>
        <translation>JANVIER</translation>
    </message>
    <message>
        <source>FEBRUAR</source>
        <translation>FÉVRIER</translation>
    </message>
    <message>
        <source>MÄRZ</source>
        <translation>MARS</translation>
    </message>
    <message>
        <source>APRIL</source>
        <translation>AVRIL</translation>
    </message>
    <message>
        <source>MAI</source>
        <translation>MAI</translation>
    </message>
    <message>
        <source>JUNI</source>
        <translation>JUIN</translation>
    </message>
    <message>
        <source>JULI</source>
        <translation>JUILLET</translation>
    </message>
    <message>
        <source>AUGUST</source>
        <translation>AOÛT</translation>
    </message>
    <message>
        <source>SEPTEMBER</source>
        <translation>SEPTEMBRE</translation>
    </message>
    <message>
        <source>OKTOBER</source>
        <translation>OCTOBRE</translation>
    </message>
    <message>
        <source>NOVEMBER</source>
        <translation>NOVEMBRE</translation>
    </message>
    <message>
        <source>DEZEMBER</source>
        <translation>DÉCEMBRE</translation>
    </message>
</context>
<context>
    <name>PrivateFile</name>
    <message>
        <source>&quot;%1&quot; fehlt im Programmverzeichnis</source>
        <translation>&quot;%1&quot; manque dans le dossier du programme</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Datenverzeichnis (sonst MAROLIND_DATA_ROOT oder ~/FBMarolind)</source>
        <translation>Dossier des données (sinon MAROLIND_DATA_ROOT ou ~/FBMarolind)</translation>
    </message>
    <message>
        <source>Programmordner mit den mitgelieferten Dateien</source>
        <translation>Dossier du programme avec les fichiers livrés</translation>
    </message>
    <message>
        <source>Arbeitsdatenbank anlegen oder nachführen, eine Zeile je Tabelle</source>
        <translation>Créer ou mettre à jour la base de données de travail, une ligne par table</translation>
    </message>
    <message>
        <source>Lohnabrechnungen des Monats 1 bis 12 als PDF</source>
        <translation>Décomptes de salaire du mois 1 à 12 en PDF</translation>
    </message>
    <message>
        <source>Lohnausweise und Lohnkonten des Jahres als PDF und CSV</source>
        <translation>Certificats de salaire et comptes salaires de l&apos;année en PDF et CSV</translation>
    </message>
    <message>
        <source>AHV-, UVG- und Quellensteuer-Meldungen des Jahres als PDF und CSV</source>
        <translation>Déclarations AVS, LAA et impôt à la source de l&apos;année en PDF et CSV</translation>
    </message>
    <message>
        <source>Lohnjournal des Jahres oder des Monats MONTHCODE als PDF und CSV</source>
        <translation>Journal des salaires de l&apos;année ou du mois MONTHCODE en PDF et CSV</translation>
    </message>
    <message>
        <source>mit --print-journal: die Buchungen für die Buchhaltung als CSV</source>
        <translation>avec --print-journal : les écritures pour la comptabilité en CSV</translation>
    </message>
    <message>
        <source>Löhne des Monats 1 bis 12 als Zahlungsdatei (mit --out)</source>
        <translation>Salaires du mois 1 à 12 en fichier de paiement (avec --out)</translation>
    </message>
    <message>
        <source>Zahlungsdatei von --pay-month</source>
        <translation>Fichier de paiement de --pay-month</translation>
    </message>
    <message>
        <source>Version der Zahlungsdatei</source>
        <translation>Version du fichier de paiement</translation>
    </message>
    <message>
        <source>Ausführungsdatum der Zahlungen</source>
        <translation>Date d&apos;exécution des paiements</translation>
    </message>
    <message>
        <source>Monate auch zahlen, die schon in einem Zahlungsauftrag stehen</source>
        <translation>Payer aussi les mois qui figurent déjà dans un ordre de paiement</translation>
    </message>
    <message>
        <source>Quellensteuertarife der Kantone einlesen (eine oder mehrere Dateien)</source>
        <translation>Importer les barèmes de l&apos;impôt à la source des cantons (un ou plusieurs fichiers)</translation>
    </message>
    <message>
        <source>Quellensteuer-Abrechnung des Monats 1 bis 12 je Kanton als PDF und CSV</source>
        <translation>Décompte de l&apos;impôt à la source du mois 1 à 12 par canton en PDF et CSV</translation>
    </message>
    <message>
        <source>Datenverzeichnis in FOLDER sichern</source>
        <translation>Sauvegarder le dossier des données dans FOLDER</translation>
    </message>
    <message>
        <source>Datenverzeichnis aus ARCHIVE wiederherstellen</source>
        <translation>Restaurer le dossier des données depuis ARCHIVE</translation>
    </message>
    <message>
        <source>Jahr, auf dem ein Befehl arbeitet (nur mit Datenbankserver)</source>
        <translation>Année sur laquelle une commande travaille (seulement avec un serveur de base de données)</translation>
    </message>
    <message>
        <source>Version ausgeben</source>
        <translation>Afficher la version</translation>
    </message>
    <message>
        <source>Diese Hilfe ausgeben</source>
        <translation>Afficher cette aide</translation>
    </message>
    <message>
        <source>Option --%1 braucht einen Wert</source>
        <translation>L&apos;option --%1 requiert une valeur</translation>
    </message>
    <message>
        <source>--%1 braucht einen Monat 1 bis 12</source>
        <translation>--%1 requiert un mois de 1 à 12</translation>
    </message>
    <message>
        <source>--print-journal braucht einen Monat 1 bis 12 oder keinen</source>
        <translation>--print-journal requiert un mois de 1 à 12 ou aucun</translation>
    </message>
    <message>
        <source>--postings gilt nur zusammen mit --print-journal</source>
        <translation>--postings n&apos;est valable qu&apos;avec --print-journal</translation>
    </message>
    <message>
        <source>--format braucht 09 oder 03</source>
        <translation>--format requiert 09 ou 03</translation>
    </message>
    <message>
        <source>--execution-date braucht ein Datum JJJJ-MM-TT</source>
        <translation>--execution-date requiert une date AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>--year braucht ein Jahr JJJJ</source>
        <translation>--year requiert une année AAAA</translation>
    </message>
    <message>
        <source>--year gilt nur zusammen mit einem Befehl</source>
        <translation>--year n&apos;est valable qu&apos;avec une commande</translation>
    </message>
    <message>
        <source>--pay-month braucht --out DATEI</source>
        <translation>--pay-month requiert --out FICHIER</translation>
    </message>
    <message>
        <source>Unbekannte Option: %1</source>
        <translation>Option inconnue : %1</translation>
    </message>
    <message>
        <source>Die Sperrdatei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>Le fichier de verrouillage &quot;%1&quot; ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>Die Sperrdatei &quot;%1&quot; kann nicht gesperrt werden: %2</source>
        <translation>Le fichier de verrouillage &quot;%1&quot; ne peut pas être verrouillé : %2</translation>
    </message>
    <message>
        <source>Tavo - Lohn läuft schon!</source>
        <translation>Tavo - Lohn est déjà en cours d&apos;exécution !</translation>
    </message>
    <message>
        <source>Die Sitzung des Jahres %1 wurde nicht ordentlich beendet. %2</source>
        <translation>La session de l&apos;année %1 ne s&apos;est pas terminée correctement. %2</translation>
    </message>
    <message>
        <source>Die Sitzung des Jahres %1 wurde nicht ordentlich beendet, und die Arbeitsdatei kann nicht in den Ordner des Jahres gesichert werden: %2

Bitte Speicherplatz und Rechte des Datenverzeichnisses prüfen; die Sicherung wird beim nächsten &quot;Los geht&apos;s&quot; erneut versucht.</source>
        <translation>La session de l&apos;année %1 ne s&apos;est pas terminée correctement et le fichier de travail ne peut pas être sauvegardé dans le dossier de l&apos;année : %2

Veuillez vérifier l&apos;espace disque et les droits du dossier des données ; la sauvegarde sera tentée à nouveau au prochain &quot;C&apos;est parti&quot;.</translation>
    </message>
    <message>
        <source>--year gilt nur mit einem Datenbankserver (Einstellung DatabaseServer); ohne ihn arbeitet ein Befehl auf der Arbeitsdatenbank</source>
        <translation>--year n&apos;est valable qu&apos;avec un serveur de base de données (paramètre DatabaseServer) ; sans lui, une commande travaille sur la base de données de travail</translation>
    </message>
    <message>
        <source>Datenbank anlegen ist fehlgeschlagen! (kein Datenbank-Client gefunden)</source>
        <translation>La création de la base de données a échoué ! (aucun client de base de données trouvé)</translation>
    </message>
    <message>
        <source>Das Datenverzeichnis &quot;%1&quot; kann nicht angelegt oder beschrieben werden!</source>
        <translation>Le dossier des données &quot;%1&quot; ne peut pas être créé ou n&apos;est pas accessible en écriture !</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>Feld &apos;%1&apos; nicht gefunden</source>
        <translation>Champ &apos;%1&apos; introuvable</translation>
    </message>
    <message>
        <source>Datenmenge ist geschlossen</source>
        <translation>Le jeu de données est fermé</translation>
    </message>
    <message>
        <source>Keine Daten zum Löschen vorhanden</source>
        <translation>Aucune donnée à supprimer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine gültige Ganzzahl</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valable</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine gültige Zahl</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre valable</translation>
    </message>
    <message>
        <source>Datenmenge ist nicht im Bearbeitungsmodus (%1)</source>
        <translation>Le jeu de données n&apos;est pas en mode de modification (%1)</translation>
    </message>
</context>
<context>
    <name>YearSession</name>
    <message>
        <source>Die Arbeitsdatei des Jahres %1 kann nicht gesichert werden: %2

Das Jahr %3 wird nicht geöffnet, damit nichts verloren geht.</source>
        <translation>Le fichier de travail de l&apos;année %1 ne peut pas être sauvegardé : %2

L&apos;année %3 n&apos;est pas ouverte, afin que rien ne soit perdu.</translation>
    </message>
    <message>
        <source>Die Datenbank des Jahres %1 kann nicht in die Arbeitsdatei kopiert werden: %2</source>
        <translation>La base de données de l&apos;année %1 ne peut pas être copiée dans le fichier de travail : %2</translation>
    </message>
    <message>
        <source>Die Sitzung des Jahres %1 kann nicht vermerkt werden: %2</source>
        <translation>La session de l&apos;année %1 ne peut pas être enregistrée : %2</translation>
    </message>
    <message>
        <source>Die Arbeitsdatei kann nicht in den Ordner des Jahres %1 gesichert werden: %2

Sie bleibt erhalten und wird beim nächsten Start gesichert.</source>
        <translation>Le fichier de travail ne peut pas être sauvegardé dans le dossier de l&apos;année %1 : %2

Il est conservé et sera sauvegardé au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>lp::DBEdit</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Wert.</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur valable.</translation>
    </message>
</context>
<context>
    <name>lp::DateField</name>
    <message>
        <source>TT.MM.JJJJ</source>
        <translation>JJ.MM.AAAA</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Wert.</source>
        <translation>&apos;%1&apos; n&apos;est pas une valeur valable.</translation>
    </message>
</context>
<context>
    <name>lp::MasterDialog</name>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>lp::TAGBForm</name>
    <message>
        <source>Allgemeine Geschäftsbedingungen</source>
        <translation>Conditions générales</translation>
    </message>
    <message>
        <source>Einverstanden</source>
        <translation>J&apos;accepte</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>lp::TBasicForm</name>
    <message>
        <source>Programm-Einstellungen ändern</source>
        <translation>Modifier les paramètres du programme</translation>
    </message>
    <message>
        <source>Programm Intern</source>
        <translation>Programme interne</translation>
    </message>
    <message>
        <source>Nachkomma-Stellen für Prozent</source>
        <translation>Décimales pour les pourcentages</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Bitte bestimmen Sie das Verzeichnis, in welchem die PDF - Dateien gespeichert werden sollen:</source>
        <translation>Veuillez choisir le dossier dans lequel les fichiers PDF doivent être enregistrés :</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Explorer öffnen</source>
        <translation>Ouvrir l&apos;explorateur</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ohne Nachkomma-Stellen kann nicht gespeichert werden!</source>
        <translation>Impossible d&apos;enregistrer sans décimales !</translation>
    </message>
    <message>
        <source>Die Komma-Stellen können nicht gespeichert werden: %1</source>
        <translation>Les décimales ne peuvent pas être enregistrées : %1</translation>
    </message>
    <message>
        <source>Komma-Stellen gespeichert! Diese Änderungen werden beim nächsten Start wirksam!</source>
        <translation>Décimales enregistrées ! Ces modifications prendront effet au prochain démarrage !</translation>
    </message>
    <message>
        <source>Bitte bestimmen Sie, in welchem Verzeichnis die PDF - Dateien gespeichert werden sollen:</source>
        <translation>Veuillez choisir dans quel dossier les fichiers PDF doivent être enregistrés :</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung PDF - Pfad, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement du chemin PDF, les données sont annulées !</translation>
    </message>
</context>
<context>
    <name>lp::TBuchjahrMut</name>
    <message>
        <source>Neues Jahr anlegen...</source>
        <translation>Créer une nouvelle année...</translation>
    </message>
    <message>
        <source>Abrechnungsjahr</source>
        <translation>Année de décompte</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Abrechnungsjahr braucht einen Eintrag!</source>
        <translation>L&apos;année de décompte doit être saisie !</translation>
    </message>
    <message>
        <source>Abrechnungsjahr muss eine vierstellige Jahreszahl sein!</source>
        <translation>L&apos;année de décompte doit comporter quatre chiffres !</translation>
    </message>
    <message>
        <source>Diesen Abrechnungsjahr wirklich löschen?</source>
        <translation>Vraiment supprimer cette année de décompte ?</translation>
    </message>
    <message>
        <source>Dieses Jahr ist nicht gespeichert, Speichern?</source>
        <translation>Cette année n&apos;est pas enregistrée, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TEditUserForm</name>
    <message>
        <source>   Benutzer oder Passwort ändern</source>
        <translation>   Modifier l&apos;utilisateur ou le mot de passe</translation>
    </message>
    <message>
        <source>Kennwort überprüfen</source>
        <translation>Vérifier le mot de passe</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Aktuelles Kennwort:</source>
        <translation>Mot de passe actuel :</translation>
    </message>
    <message>
        <source>Neues Kennwort:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Neues Kennwort bestätigen:</source>
        <translation>Confirmer le nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Die Anmeldung kann auf Grund eines falschen Passwortes nicht abgeschlossen werden!</source>
        <translation>La connexion ne peut pas aboutir en raison d&apos;un mot de passe erroné !</translation>
    </message>
    <message>
        <source>Bitte geben Sie nun das neue Kennwort ein!</source>
        <translation>Veuillez maintenant saisir le nouveau mot de passe !</translation>
    </message>
    <message>
        <source>Benutzer-Name braucht einen Eintrag!</source>
        <translation>Le nom d&apos;utilisateur doit être saisi !</translation>
    </message>
    <message>
        <source>Neues Passwort braucht einen Eintrag!</source>
        <translation>Le nouveau mot de passe doit être saisi !</translation>
    </message>
    <message>
        <source>Passwort-Wiederholung braucht einen Eintrag!</source>
        <translation>La confirmation du mot de passe doit être saisie !</translation>
    </message>
    <message>
        <source>Eingabe ist NICHT korrekt, das Passwort muss mindestens 8 Zeichen lang sein, Grossbuchstaben, Kleinbuchstaben und Zahlen enthalten!</source>
        <translation>Saisie INCORRECTE, le mot de passe doit comporter au moins 8 caractères et contenir des majuscules, des minuscules et des chiffres !</translation>
    </message>
    <message>
        <source>Das Kennwort ist nicht identisch, bitte neu eingeben!</source>
        <translation>Les mots de passe ne sont pas identiques, veuillez les saisir à nouveau !</translation>
    </message>
    <message>
        <source>Passwort erfolgreich geändert!</source>
        <translation>Mot de passe modifié avec succès !</translation>
    </message>
    <message>
        <source>Bei Problemen mit dem Passwort ändern, wenden Sie sich an den Software-Hersteller!</source>
        <translation>En cas de problème pour modifier le mot de passe, adressez-vous à l&apos;éditeur du logiciel !</translation>
    </message>
</context>
<context>
    <name>lp::THelpForm</name>
    <message>
        <source>Hilfe für Tavo - Lohnprogramm</source>
        <translation>Aide de Tavo - Lohnprogramm</translation>
    </message>
    <message>
        <source>Wählen Sie Ihr Thema für die Hilfe...</source>
        <translation>Choisissez le thème de l&apos;aide...</translation>
    </message>
    <message>
        <source>Die Hilfe-Datei &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation>Le fichier d&apos;aide &quot;%1&quot; ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>lp::TInternForm</name>
    <message>
        <source>Prozent-Format</source>
        <translation>Format des pourcentages</translation>
    </message>
    <message>
        <source>Datenbank-Client</source>
        <translation>Client de base de données</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Logo-Wahl</source>
        <translation>Choix du logo</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Abzüge</source>
        <translation>Déductions</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Lohnartikel, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des articles de salaire, les données sont annulées !</translation>
    </message>
</context>
<context>
    <name>lp::TMasterForm</name>
    <message>
        <source>Diese Funktion ist nur vor &quot;Programm Starten&quot; möglich: bitte das Programm verlassen, wieder öffnen und sie vor der Anmeldung wählen.</source>
        <translation>Cette fonction n&apos;est possible qu&apos;avant &quot;Démarrer le programme&quot; : veuillez quitter le programme, l&apos;ouvrir à nouveau et la choisir avant la connexion.</translation>
    </message>
    <message>
        <source>Firma bearbeiten</source>
        <translation>Modifier l&apos;entreprise</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Software aktualisieren</source>
        <translation>Mettre à jour le logiciel</translation>
    </message>
    <message>
        <source>AGB</source>
        <translation>CG</translation>
    </message>
    <message>
        <source>Programm verlassen</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Lohn Arbeit</source>
        <translation>Travail salaires</translation>
    </message>
    <message>
        <source>Mitarbeiterstamm</source>
        <translation>Fichier des employés</translation>
    </message>
    <message>
        <source>Lohnabzüge-/Zulagen</source>
        <translation>Déductions/allocations</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Saisie du temps</translation>
    </message>
    <message>
        <source>Lohnverwaltung</source>
        <translation>Gestion des salaires</translation>
    </message>
    <message>
        <source>Lohnverwaltung öffnen</source>
        <translation>Ouvrir la gestion des salaires</translation>
    </message>
    <message>
        <source>Auswertungen</source>
        <translation>Évaluations</translation>
    </message>
    <message>
        <source>Bank-Aufträge</source>
        <translation>Ordres bancaires</translation>
    </message>
    <message>
        <source>Erste Schritte...</source>
        <translation>Premiers pas...</translation>
    </message>
    <message>
        <source>1. Neues Jahr anlegen..</source>
        <translation>1. Créer une nouvelle année..</translation>
    </message>
    <message>
        <source>2. Los geht&apos;s...</source>
        <translation>2. C&apos;est parti...</translation>
    </message>
    <message>
        <source>3. Firmenangaben bearbeiten...</source>
        <translation>3. Modifier les données de l&apos;entreprise...</translation>
    </message>
    <message>
        <source>4. Programm starten. Nach dem Starten steht Ihnen </source>
        <translation>4. Démarrer le programme. Après le démarrage, </translation>
    </message>
    <message>
        <source>weitere Hilfe zur Verfügung... </source>
        <translation>une aide supplémentaire est à votre disposition... </translation>
    </message>
    <message>
        <source>Brauchen Sie ein Passwort oder Hilfe zu dieser Anwendung?</source>
        <translation>Avez-vous besoin d&apos;un mot de passe ou d&apos;aide pour cette application ?</translation>
    </message>
    <message>
        <source>Senden Sie uns Ihr Anliegen, wir werden Ihre Nachricht so schnell wie möglich </source>
        <translation>Envoyez-nous votre demande, nous répondrons à votre message dès que </translation>
    </message>
    <message>
        <source>beantworten.</source>
        <translation>possible.</translation>
    </message>
    <message>
        <source>Abrechnungsjahre</source>
        <translation>Années de décompte</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Los geht&apos;s</source>
        <translation>C&apos;est parti</translation>
    </message>
    <message>
        <source>Start klar</source>
        <translation>Prêt à démarrer</translation>
    </message>
    <message>
        <source>   Als Administrator anmelden</source>
        <translation>   Se connecter en tant qu&apos;administrateur</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Benuter und Passwort ändern</source>
        <translation>Modifier l&apos;utilisateur et le mot de passe</translation>
    </message>
    <message>
        <source>Kennwort:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Eingabe prüfen</source>
        <translation>Vérifier la saisie</translation>
    </message>
    <message>
        <source>Programm Starten</source>
        <translation>Démarrer le programme</translation>
    </message>
    <message>
        <source>Passwort vergessen</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Passwort</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Diese Funktion ist in dieser Programmversion nicht enthalten.</source>
        <translation>Cette fonction n&apos;est pas comprise dans cette version du programme.</translation>
    </message>
    <message>
        <source>Datensicherung durchführen, auf lokales Verzeichnis oder externe Festplatte?</source>
        <translation>Effectuer une sauvegarde des données, dans un dossier local ou sur un disque externe ?</translation>
    </message>
    <message>
        <source>Bitte zuerst neues Abrechnungsjahr anlegen!</source>
        <translation>Veuillez d&apos;abord créer une nouvelle année de décompte !</translation>
    </message>
    <message>
        <source>Datenbank anlegen ist fehlgeschlagen!</source>
        <translation>La création de la base de données a échoué !</translation>
    </message>
    <message>
        <source>Keine Internet-Verbindung, Programm beenden!</source>
        <translation>Pas de connexion Internet, quittez le programme !</translation>
    </message>
    <message>
        <source>Firma: </source>
        <translation>Entreprise : </translation>
    </message>
</context>
<context>
    <name>lp::TPasswordDlg</name>
    <message>
        <source>Passwort-Dialog</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Passwort eingeben:</source>
        <translation>Saisir le mot de passe :</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Geben Sie ein gültiges Passwort ein!</source>
        <translation>Saisissez un mot de passe valable !</translation>
    </message>
</context>
</TS>
