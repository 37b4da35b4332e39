<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CH" sourcelanguage="de_CH">
<context>
    <name>Archive</name>
    <message>
        <source>Eintrag %1 ist größer als im Archiv angegeben</source>
        <translation>L'entrée %1 est plus grande qu'indiqué dans l'archive</translation>
    </message>
    <message>
        <source>Eintrag %1 hat keine Grössenangabe</source>
        <translation>L'entrée %1 n'indique pas de taille</translation>
    </message>
    <message>
        <source>Eintrag %1 ist unvollständig</source>
        <translation>L'entrée %1 est incomplète</translation>
    </message>
    <message>
        <source>Eintrag %1 ist beschädigt</source>
        <translation>L'entrée %1 est endommagée</translation>
    </message>
    <message>
        <source>%1: unvollständig</source>
        <translation>%1: incomplète</translation>
    </message>
    <message>
        <source>%1: nicht erreichbar (%2)</source>
        <translation>%1: inaccessible (%2)</translation>
    </message>
    <message>
        <source>Die Jahresliste kann nicht geschrieben werden</source>
        <translation>La liste des années ne peut pas être écrite</translation>
    </message>
    <message>
        <source>%1 kann nicht ersetzt werden: %2</source>
        <translation>%1 ne peut pas être remplacé: %2</translation>
    </message>
    <message>
        <source>Ordner %1 kann nicht angelegt werden: %2</source>
        <translation>Le dossier %1 ne peut pas être créé: %2</translation>
    </message>
    <message>
        <source>Unzulässiger Eintrag im Archiv: %1</source>
        <translation>Entrée non admise dans l'archive: %1</translation>
    </message>
    <message>
        <source>Verschlüsselter Eintrag im Archiv: %1</source>
        <translation>Entrée chiffrée dans l'archive: %1</translation>
    </message>
    <message>
        <source>Verknüpfung oder Sonderdatei im Archiv: %1</source>
        <translation>Lien ou fichier spécial dans l'archive: %1</translation>
    </message>
    <message>
        <source>Doppelter Eintrag im Archiv: %1</source>
        <translation>Entrée en double dans l'archive: %1</translation>
    </message>
    <message>
        <source>Das Archiv ist keine Datensicherung dieses Programms ("Jahr.txt" fehlt)</source>
        <translation>L'archive n'est pas une sauvegarde de ce programme ("Jahr.txt" manque)</translation>
    </message>
    <message>
        <source>Das Archiv enthält kein gültiges "%1"</source>
        <translation>L'archive ne contient pas de "%1" valable</translation>
    </message>
    <message>
        <source>Das Archiv enthält eine ungültige Jahresliste ("Jahr.txt", Zeile %1)</source>
        <translation>L'archive contient une liste des années non valable ("Jahr.txt", ligne %1)</translation>
    </message>
    <message>
        <source>Das Archiv enthält eine ungültige Sitzungsmarke ("Sitzung.txt")</source>
        <translation>L'archive contient une marque de session non valable ("Sitzung.txt")</translation>
    </message>
    <message>
        <source>Das Jahr %1 kann nicht wiederhergestellt werden: %2</source>
        <translation>L'année %1 ne peut pas être restaurée: %2</translation>
    </message>
    <message>
        <source>Das Jahr %1 kann nicht gesichert werden: %2</source>
        <translation>L'année %1 ne peut pas être sauvegardée: %2</translation>
    </message>
    <message>
        <source>Das Abrechnungsjahr %1 kann auf dem Datenbankserver nicht wiederhergestellt werden: %2</source>
        <translation>L'année de décompte %1 ne peut pas être restaurée sur le serveur de base de données: %2</translation>
    </message>
    <message>
        <source>es ist an einem anderen Arbeitsplatz geöffnet</source>
        <translation>elle est ouverte sur un autre poste de travail</translation>
    </message>
    <message>
        <source>der Ordner für die bisherigen Daten kann nicht angelegt werden</source>
        <translation>le dossier des données précédentes ne peut pas être créé</translation>
    </message>
    <message>
        <source>Das Archiv kann nicht gelesen werden (%1)</source>
        <translation>L'archive ne peut pas être lue (%1)</translation>
    </message>
    <message>
        <source>Bitte wählen Sie zuerst ein Verzeichnis!</source>
        <translation>Veuillez d'abord choisir un répertoire!</translation>
    </message>
    <message>
        <source>Dies ist ein Festplatten-Verzeichnis, bitte erstellen Sie ein neuen Ordner, der für Sie eindeutig und unverwechselbar ist!</source>
        <translation>Ceci est un répertoire du disque, veuillez créer un nouveau dossier, clairement reconnaissable pour vous!</translation>
    </message>
    <message>
        <source>Bitte wählen Sie für die Datensicherung nicht das Verzeichnis, das gesichert werden soll!</source>
        <translation>Veuillez ne pas choisir pour la sauvegarde le répertoire qui doit être sauvegardé!</translation>
    </message>
    <message>
        <source>Das Verzeichnis %1 existiert nicht</source>
        <translation>Le répertoire %1 n'existe pas</translation>
    </message>
    <message>
        <source>Im Verzeichnis %1 kann nicht geschrieben werden</source>
        <translation>Impossible d'écrire dans le répertoire %1</translation>
    </message>
    <message>
        <source>Die Sicherung enthielte keine Jahresdatenbank, es wurde keine erstellt</source>
        <translation>La sauvegarde ne contiendrait aucune base de données annuelle, aucune n'a été créée</translation>
    </message>
    <message>
        <source> (nicht lesbar: %1)</source>
        <translation> (illisible: %1)</translation>
    </message>
    <message>
        <source> (nicht auf dem Datenbankserver: %1)</source>
        <translation> (pas sur le serveur de base de données: %1)</translation>
    </message>
    <message>
        <source> (kein Jahr in der Jahresliste, bitte das Jahr mit --year angeben)</source>
        <translation> (aucune année dans la liste des années, veuillez indiquer l'année avec --year)</translation>
    </message>
    <message>
        <source>Die Zugriffsrechte des Archivs können nicht gesetzt werden</source>
        <translation>Les droits d'accès de l'archive ne peuvent pas être définis</translation>
    </message>
    <message>
        <source>Prüfung des Archivs: </source>
        <translation>Contrôle de l'archive: </translation>
    </message>
    <message>
        <source>Das Archiv enthält nicht alle Dateien</source>
        <translation>L'archive ne contient pas tous les fichiers</translation>
    </message>
    <message>
        <source>Das Archiv kann nicht gespeichert werden</source>
        <translation>L'archive ne peut pas être enregistrée</translation>
    </message>
    <message>
        <source>Das Archiv kann nicht umbenannt werden: </source>
        <translation>L'archive ne peut pas être renommée: </translation>
    </message>
    <message>
        <source>Das Archiv braucht %1 MB, auf dem Datenträger des Datenverzeichnisses sind nur %2 MB frei</source>
        <translation>L'archive nécessite %1 Mo, le support du répertoire des données n'a que %2 Mo de libre</translation>
    </message>
    <message>
        <source>Im Datenverzeichnis kann nicht geschrieben werden</source>
        <translation>Impossible d'écrire dans le répertoire des données</translation>
    </message>
    <message>
        <source>Ordner %1 kann nicht angelegt werden</source>
        <translation>Le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>Ordner für %1 kann nicht angelegt werden</source>
        <translation>Le dossier pour %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1 kann nicht geschrieben werden: %2</source>
        <translation>%1 ne peut pas être écrit: %2</translation>
    </message>
    <message>
        <source>Die Daten können nicht gespeichert werden</source>
        <translation>Les données ne peuvent pas être enregistrées</translation>
    </message>
</context>
<context>
    <name>Change</name>
    <message>
        <source>Fehler in der Verarbeitung, Daten werden rückgängig gemacht!</source>
        <translation>Erreur de traitement, les données sont annulées !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Mandant, Daten werden rückgängig gemacht!</source>
        <translation>Erreur de traitement de l'entreprise, les données sont annulées !</translation>
    </message>
    <message>
        <source>Dieser Eintrag wurde inzwischen von einem anderen Benutzer geändert. Die Anzeige wird neu gelesen.</source>
        <translation>Cette entrée a été modifiée entre-temps par un autre utilisateur. L'affichage est relu.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Die Datensicherung ist fehlgeschlagen: </source>
        <translation>La sauvegarde a échoué: </translation>
    </message>
    <message>
        <source>Nicht gesichert (Verknüpfung oder Sonderdatei): </source>
        <translation>Non sauvegardé (lien ou fichier spécial): </translation>
    </message>
    <message>
        <source>Nicht gesichert (nicht auf dem Datenbankserver): Jahr </source>
        <translation>Non sauvegardé (pas sur le serveur de base de données): année </translation>
    </message>
    <message>
        <source>Nicht gesichert (nicht lesbar): Jahr </source>
        <translation>Non sauvegardé (illisible): année </translation>
    </message>
    <message>
        <source>Die Wiederherstellung ist fehlgeschlagen: </source>
        <translation>La restauration a échoué: </translation>
    </message>
    <message>
        <source>Jahr </source>
        <translation>Année </translation>
    </message>
    <message>
        <source>Dateien </source>
        <translation>Fichiers </translation>
    </message>
    <message>
        <source>Ordner </source>
        <translation>Dossiers </translation>
    </message>
    <message>
        <source>Ersetzte Dateien: </source>
        <translation>Fichiers remplacés: </translation>
    </message>
</context>
<context>
    <name>DatabaseAddress</name>
    <message>
        <source>Die Einstellung DatabaseServer ist ungültig (erwartet: Rechner oder Rechner/Port).</source>
        <translation>Le paramètre DatabaseServer n'est pas valable (attendu : ordinateur ou ordinateur/port).</translation>
    </message>
    <message>
        <source>Die Einstellung DatabaseServerPath fehlt (der Ordner der Jahres-Datenbanken auf dem Server).</source>
        <translation>Le paramètre DatabaseServerPath manque (le dossier des bases de données annuelles sur le serveur).</translation>
    </message>
    <message>
        <source>Der Ordner "%1" fehlt auf dem Datenbankserver %2, oder der Server darf darin keine Datei anlegen.

Bitte den Ordner auf dem Server anlegen (Besitzer: der Benutzer firebird) und es erneut versuchen.

Grund: %3</source>
        <translation>Le dossier "%1" manque sur le serveur de base de données %2, ou le serveur n'a pas le droit d'y créer un fichier.

Veuillez créer le dossier sur le serveur (propriétaire : l'utilisateur firebird) et réessayer.

Motif : %3</translation>
    </message>
</context>
<context>
    <name>DatabaseFile</name>
    <message>
        <source>leere oder keine gewöhnliche Datei</source>
        <translation>fichier vide ou pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Datei fehlt</source>
        <translation>fichier manquant</translation>
    </message>
    <message>
        <source>die Tabellen des Lohnprogramms fehlen</source>
        <translation>les tables du programme de salaires manquent</translation>
    </message>
</context>
<context>
    <name>DatabaseSetup</name>
    <message>
        <source>AHV/IV/EO-Abzug</source>
        <translation>Déduction AVS/AI/APG</translation>
    </message>
    <message>
        <source>ALV-Abzug</source>
        <translation>Déduction AC</translation>
    </message>
    <message>
        <source>NBUV-Abzug</source>
        <translation>Déduction AANP</translation>
    </message>
    <message>
        <source>BVG-Abzug</source>
        <translation>Déduction LPP</translation>
    </message>
    <message>
        <source>Verpflegung, Unterkunft</source>
        <translation>Repas, logement</translation>
    </message>
    <message>
        <source>Privatanteil Fahrzeug</source>
        <translation>Part privée véhicule</translation>
    </message>
    <message>
        <source>Kinderzulagen</source>
        <translation>Allocations pour enfants</translation>
    </message>
    <message>
        <source>Familienzulagen</source>
        <translation>Allocations familiales</translation>
    </message>
    <message>
        <source>Mutterschaftsentschädigung</source>
        <translation>Allocation de maternité</translation>
    </message>
    <message>
        <source>EO-Taggeld</source>
        <translation>Indemnité journalière APG</translation>
    </message>
    <message>
        <source>Kranken-Taggeld</source>
        <translation>Indemnité journalière maladie</translation>
    </message>
    <message>
        <source>Unfall-Taggeld</source>
        <translation>Indemnité journalière accident</translation>
    </message>
    <message>
        <source>13. Monatslohn</source>
        <translation>13e salaire</translation>
    </message>
    <message>
        <source>Kranken-Taggeld-Abzug</source>
        <translation>Déduction IJ maladie</translation>
    </message>
    <message>
        <source>VRM (Vorruhestandsmodell)</source>
        <translation>RA (modèle de retraite anticipée)</translation>
    </message>
    <message>
        <source>Quellensteuer</source>
        <translation>Impôt à la source</translation>
    </message>
    <message>
        <source>Berufsbeitrag</source>
        <translation>Contribution professionnelle</translation>
    </message>
    <message>
        <source>Fahrspesen</source>
        <translation>Frais de déplacement</translation>
    </message>
    <message>
        <source>Reisespesen</source>
        <translation>Frais de voyage</translation>
    </message>
    <message>
        <source>Solidaritätsbeitrag GAV</source>
        <translation>Contribution de solidarité CCT</translation>
    </message>
    <message>
        <source>Sonstige Abzüge</source>
        <translation>Autres déductions</translation>
    </message>
    <message>
        <source>+ Anteil 13. Monatslohn</source>
        <translation>+ Part 13e salaire</translation>
    </message>
    <message>
        <source>+ Anteil 13./14. Monatslohn</source>
        <translation>+ Part 13e/14e salaire</translation>
    </message>
    <message>
        <source>Bei vier Wochen</source>
        <translation>Pour quatre semaines</translation>
    </message>
    <message>
        <source>Bei fünf Wochen</source>
        <translation>Pour cinq semaines</translation>
    </message>
    <message>
        <source>Bei sechs Wochen</source>
        <translation>Pour six semaines</translation>
    </message>
    <message>
        <source>Die Datenbank "%1" auf dem Datenbankserver kann nicht geöffnet oder angelegt werden.

Grund: %2

Einzelheiten stehen in "lohnprogramm.log" im Datenverzeichnis.</source>
        <translation>La base de données "%1" sur le serveur de base de données ne peut être ni ouverte ni créée.

Motif : %2

Les détails figurent dans "lohnprogramm.log" dans le répertoire des données.</translation>
    </message>
    <message>
        <source>Die Datenbank "%1" kann nicht geöffnet oder angelegt werden. Sie ist keine gültige Firebird-Datenbank, ist beschädigt oder nicht erreichbar.

Grund: %2

Bitte die Datei aus einer Datensicherung zurückholen oder sie umbenennen; fehlt die Datei, wird beim nächsten Start eine neue, leere Datenbank angelegt. Einzelheiten stehen in "lohnprogramm.log" im Datenverzeichnis.</source>
        <translation>La base de données "%1" ne peut être ni ouverte ni créée. Ce n'est pas une base de données Firebird valable, elle est endommagée ou inaccessible.

Motif : %2

Veuillez récupérer le fichier d'une sauvegarde ou le renommer ; si le fichier manque, une nouvelle base de données vide est créée au prochain démarrage. Les détails figurent dans "lohnprogramm.log" dans le répertoire des données.</translation>
    </message>
    <message>
        <source>Die Datei "Lohn.sql" kann nicht geschrieben werden: %1</source>
        <translation>Le fichier "Lohn.sql" ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>Das Tabellen-Skript "%1" fehlt im Programmverzeichnis.</source>
        <translation>Le script de tables "%1" manque dans le répertoire du programme.</translation>
    </message>
    <message>
        <source>Die Datenbank "%1" wurde mit einer neueren Programmversion bearbeitet (Datenstand %2, dieses Programm kennt Datenstand %3). Sie wird nicht geöffnet und nicht verändert; bitte verwenden Sie die neuere Programmversion.</source>
        <translation>La base de données "%1" a été modifiée avec une version plus récente du programme (état des données %2, ce programme connaît l'état %3). Elle n'est ni ouverte ni modifiée ; veuillez utiliser la version plus récente du programme.</translation>
    </message>
    <message>
        <source>%1 (Anstellung %2), %3: %4-mal</source>
        <translation>%1 (emploi %2), %3 : %4 fois</translation>
    </message>
    <message>
        <source>Folgende Lohnabrechnungen sind mehrfach vorhanden: %1. Bitte löschen Sie die überzähligen Monate; bis dahin kann ein Monat doppelt angelegt werden.</source>
        <translation>Les décomptes de salaire suivants existent plusieurs fois : %1. Veuillez supprimer les mois en trop ; d'ici là, un mois peut être créé à double.</translation>
    </message>
    <message>
        <source>Lohn</source>
        <translation>Salaire</translation>
    </message>
    <message>
        <source>Die Postleitzahlen-Liste "%1" fehlt im Programmverzeichnis.</source>
        <translation>La liste des numéros postaux "%1" manque dans le répertoire du programme.</translation>
    </message>
    <message>
        <source>Die Postleitzahlen-Liste "%1" kann nicht gelesen werden: %2</source>
        <translation>La liste des numéros postaux "%1" ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>Die Postleitzahlen-Liste "%1" ist ungültig: Zeile %2 ist nicht "Postleitzahl Ort".</source>
        <translation>La liste des numéros postaux "%1" n'est pas valable : la ligne %2 n'est pas "NPA Localité".</translation>
    </message>
    <message>
        <source>Die Postleitzahlen-Liste "%1" enthält keine Postleitzahlen.</source>
        <translation>La liste des numéros postaux "%1" ne contient aucun numéro postal.</translation>
    </message>
    <message>
        <source>Bitte die Datenbank aus einer Datensicherung zurückholen oder, wenn sie noch keine Daten enthält, die Dateien "MAROLIND.FDB" und "Lohn.sql" im Datenverzeichnis löschen; sie werden beim nächsten Start neu angelegt.</source>
        <translation>Veuillez récupérer la base de données d'une sauvegarde ou, si elle ne contient encore aucune donnée, supprimer les fichiers "MAROLIND.FDB" et "Lohn.sql" dans le répertoire des données ; ils seront recréés au prochain démarrage.</translation>
    </message>
    <message>
        <source>Bitte die Datenbank aus einer Datensicherung zurückholen.</source>
        <translation>Veuillez récupérer la base de données d'une sauvegarde.</translation>
    </message>
    <message>
        <source>Die Datenbank "%1" ist unvollständig angelegt: die Tabelle %2 enthält %3 statt %4 Einträge.

%5</source>
        <translation>La base de données "%1" a été créée de façon incomplète : la table %2 contient %3 entrées au lieu de %4.

%5</translation>
    </message>
    <message>
        <source>Die neue Datenbank kann nicht nach "%1" umbenannt werden.</source>
        <translation>La nouvelle base de données ne peut pas être renommée en "%1".</translation>
    </message>
    <message>
        <source>Die Datenbank "%1" kann auf dem Datenbankserver nicht angelegt werden.

Grund: %2</source>
        <translation>La base de données "%1" ne peut pas être créée sur le serveur de base de données.

Motif : %2</translation>
    </message>
</context>
<context>
    <name>Declarations</name>
    <message>
        <source>Akontozahlung </source>
        <translation>Acompte </translation>
    </message>
    <message>
        <source>AHV-Abrechnung </source>
        <translation>Décompte AVS </translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>Lohnsumme</source>
        <translation>Masse salariale</translation>
    </message>
    <message>
        <source>Arbeitnehmer</source>
        <translation>Employé</translation>
    </message>
    <message>
        <source>Arbeitgeber</source>
        <translation>Employeur</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>AHV/IV/EO</source>
        <translation>AVS/AI/APG</translation>
    </message>
    <message>
        <source>ALV</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>FAK</source>
        <translation>CAF</translation>
    </message>
    <message>
        <source>Verwaltungskosten</source>
        <translation>Frais d'administration</translation>
    </message>
    <message>
        <source>Beiträge total</source>
        <translation>Total des cotisations</translation>
    </message>
    <message>
        <source>Guthaben</source>
        <translation>Avoir</translation>
    </message>
    <message>
        <source>Saldo zu bezahlen</source>
        <translation>Solde à payer</translation>
    </message>
    <message>
        <source>Hinweis: %1: %2 erfasst, aber nie gedruckt – fehlt in den Jahresmeldungen</source>
        <translation>Remarque : %1 : %2 saisi mais jamais imprimé – manque dans les déclarations annuelles</translation>
    </message>
    <message>
        <source>AHV-Lohnbescheinigung </source>
        <translation>Attestation des salaires AVS </translation>
    </message>
    <message>
        <source>AHV-Nr</source>
        <translation>No AVS</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Geburtsdatum</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>AHV-Lohn</source>
        <translation>Salaire AVS</translation>
    </message>
    <message>
        <source>ALV-Lohn</source>
        <translation>Salaire AC</translation>
    </message>
    <message>
        <source>Rentner</source>
        <translation>Rentier</translation>
    </message>
    <message>
        <source>UVG-Lohnsummen </source>
        <translation>Sommes des salaires LAA </translation>
    </message>
    <message>
        <source>UVG-Lohn</source>
        <translation>Salaire LAA</translation>
    </message>
    <message>
        <source>bis Höchstlohn</source>
        <translation>jusqu'au salaire max.</translation>
    </message>
    <message>
        <source>über Höchstlohn</source>
        <translation>au-delà du salaire max.</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Quellensteuer </source>
        <translation>Impôt à la source </translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Bruttolohn</source>
        <translation>Salaire brut</translation>
    </message>
    <message>
        <source>Quellensteuer</source>
        <translation>Impôt à la source</translation>
    </message>
    <message>
        <source>Kanton</source>
        <translation>Canton</translation>
    </message>
    <message>
        <source>Tarif</source>
        <translation>Barème</translation>
    </message>
    <message>
        <source>Satz</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Hinweis: %1: keine AHV-Nummer erfasst</source>
        <translation>Remarque : %1 : aucun numéro AVS saisi</translation>
    </message>
    <message>
        <source>Hinweis: %1: AHV-Nummer "%2" ist nicht in der Form 756.xxxx.xxxx.xx</source>
        <translation>Remarque : %1 : le numéro AVS "%2" n'a pas la forme 756.xxxx.xxxx.xx</translation>
    </message>
    <message>
        <source>Hinweis: %1: AHV-Nummer %2 hat eine falsche Prüfziffer</source>
        <translation>Remarque : %1 : le numéro AVS %2 a un chiffre de contrôle erroné</translation>
    </message>
    <message>
        <source>Hinweis: AHV-Nummer %1 ist bei mehreren Mitarbeitern erfasst: %2</source>
        <translation>Remarque : le numéro AVS %1 est saisi pour plusieurs employés : %2</translation>
    </message>
    <message>
        <source>Hinweis: AHV-Lohn-Total %1 weicht um %2 vom AHV-Basis-Total der Firmen-Lohnkonten %3 ab</source>
        <translation>Remarque : le total des salaires AVS %1 diffère de %2 du total de la base AVS des comptes de salaire de l'entreprise %3</translation>
    </message>
    <message>
        <source>Hinweis: AHV-Lohn der AHV-Abrechnung %1 weicht um %2 vom AHV-Lohn-Total der AHV-Lohnbescheinigung %3 ab</source>
        <translation>Remarque : le salaire AVS du décompte AVS %1 diffère de %2 du total des salaires AVS de l'attestation des salaires AVS %3</translation>
    </message>
    <message>
        <source>Hinweis: Der FAK-Beitragssatz des Arbeitgebers ist 0 – bitte den Satz der Familienausgleichskasse bei den Arbeitgeberbeiträgen erfassen</source>
        <translation>Remarque : le taux de cotisation CAF de l'employeur est 0 – veuillez saisir le taux de la caisse d'allocations familiales dans les cotisations de l'employeur</translation>
    </message>
    <message>
        <source>Hinweis: keine Abweichungen</source>
        <translation>Remarque : aucune différence</translation>
    </message>
    <message>
        <source>FEHLER: Jahresmeldungen: </source>
        <translation>ERREUR : Déclarations annuelles : </translation>
    </message>
    <message>
        <source>Keine Daten zum Auswerten vorhanden!</source>
        <translation>Aucune donnée à évaluer !</translation>
    </message>
    <message>
        <source>Gemeinde</source>
        <translation>Commune</translation>
    </message>
    <message>
        <source>Eintritt</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Austritt</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Satzbestimmend</source>
        <translation>Déterminant le taux</translation>
    </message>
    <message>
        <source>Bezugsprovision</source>
        <translation>Commission de perception</translation>
    </message>
    <message>
        <source>Abzuliefern</source>
        <translation>À verser</translation>
    </message>
</context>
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
    <name>DocumentOutput</name>
    <message>
        <source>Es ist kein PDF-Verzeichnis eingestellt.</source>
        <translation>Aucun dossier PDF n'est défini.</translation>
    </message>
    <message>
        <source>Der Dateiname "%1" ist ungültig.</source>
        <translation>Le nom de fichier "%1" n'est pas valable.</translation>
    </message>
    <message>
        <source>Es ist kein Standarddrucker eingerichtet!</source>
        <translation>Aucune imprimante par défaut n'est configurée !</translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>ERREUR : </translation>
    </message>
    <message>
        <source>Die Datei "%1" konnte nicht geschrieben werden: %2</source>
        <translation>Le fichier "%1" n'a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Die Datei "%1" wurde gespeichert.</source>
        <translation>Le fichier "%1" a été enregistré.</translation>
    </message>
</context>
<context>
    <name>EmployeeRules</name>
    <message>
        <source>Fehler, Daten werden rückgängig gemacht!</source>
        <translation>Erreur, les données sont annulées !</translation>
    </message>
    <message>
        <source>Es sind %1 doppelte Datensätze vorhanden!</source>
        <translation>Il y a %1 enregistrements en double !</translation>
    </message>
    <message>
        <source>Dieser Mitarbeiter ist bereits in der Lohnverwaltung!</source>
        <translation>Cet employé est déjà dans la gestion des salaires !</translation>
    </message>
    <message>
        <source>Mitarbeiter kann nicht gelöscht werden, Umsätze vorhanden!</source>
        <translation>L'employé ne peut pas être supprimé, des mouvements existent !</translation>
    </message>
</context>
<context>
    <name>EmployerKinds</name>
    <message>
        <source>AG AHV/IV/EO</source>
        <translation>Empl. AVS/AI/APG</translation>
    </message>
    <message>
        <source>AHV/IV/EO</source>
        <translation>AVS/AI/APG</translation>
    </message>
    <message>
        <source>AG ALV</source>
        <translation>Empl. AC</translation>
    </message>
    <message>
        <source>ALV</source>
        <translation>AC</translation>
    </message>
    <message>
        <source>AG FAK</source>
        <translation>Empl. CAF</translation>
    </message>
    <message>
        <source>FAK</source>
        <translation>CAF</translation>
    </message>
    <message>
        <source>AG Verwaltungskosten</source>
        <translation>Empl. frais administratifs</translation>
    </message>
    <message>
        <source>Verwaltungskosten</source>
        <translation>Frais administratifs</translation>
    </message>
    <message>
        <source>AG BU</source>
        <translation>Empl. AP</translation>
    </message>
    <message>
        <source>BU</source>
        <translation>AP</translation>
    </message>
    <message>
        <source>AG KTG</source>
        <translation>Empl. IJM</translation>
    </message>
    <message>
        <source>KTG</source>
        <translation>IJM</translation>
    </message>
    <message>
        <source>AG BVG</source>
        <translation>Empl. LPP</translation>
    </message>
    <message>
        <source>BVG</source>
        <translation>LPP</translation>
    </message>
</context>
<context>
    <name>EngineAttachment</name>
    <message>
        <source>Das Skript enthält kein CREATE DATABASE</source>
        <translation>Le script ne contient pas de CREATE DATABASE</translation>
    </message>
    <message>
        <source>Keine Verbindung zur Datenbank</source>
        <translation>Pas de connexion à la base de données</translation>
    </message>
</context>
<context>
    <name>EngineService</name>
    <message>
        <source>Der Datenbankdienst hat nicht geantwortet</source>
        <translation>Le service de base de données n'a pas répondu</translation>
    </message>
    <message>
        <source>Unverständliche Antwort des Datenbankdienstes</source>
        <translation>Réponse incompréhensible du service de base de données</translation>
    </message>
    <message>
        <source>Die Sicherungsdatei kann nicht angelegt werden: </source>
        <translation>Le fichier de sauvegarde ne peut pas être créé : </translation>
    </message>
    <message>
        <source>Die Sicherungsdatei kann nicht gespeichert werden</source>
        <translation>Le fichier de sauvegarde ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>Die Sicherungsdatei kann nicht geschrieben werden: </source>
        <translation>Le fichier de sauvegarde ne peut pas être écrit : </translation>
    </message>
    <message>
        <source>Die Sicherungsdatei kann nicht gelesen werden: </source>
        <translation>Le fichier de sauvegarde ne peut pas être lu : </translation>
    </message>
    <message>
        <source>die Prüfung der ganzen Datei fand Fehler</source>
        <translation>la vérification du fichier entier a trouvé des erreurs</translation>
    </message>
</context>
<context>
    <name>EntryChecks</name>
    <message>
        <source>Strasse braucht einen Eintrag!</source>
        <translation>La rue doit être saisie !</translation>
    </message>
    <message>
        <source>Strasse-Nr. braucht einen Eintrag!</source>
        <translation>Le n° de rue doit être saisi !</translation>
    </message>
    <message>
        <source>Postleitzahl braucht einen Eintrag!</source>
        <translation>Le NPA doit être saisi !</translation>
    </message>
    <message>
        <source>IBAN von %1 ist ungültig, bitte auch Leerzeichen überprüfen!</source>
        <translation>L'IBAN de %1 n'est pas valable, veuillez aussi vérifier les espaces !</translation>
    </message>
    <message>
        <source>Bankverbindung 1 fehlerhaft. Dies ist eine QRIBAN Nummer. Verwenden Sie die normale IBAN Nummer!</source>
        <translation>Coordonnées bancaires 1 erronées. Ceci est un numéro QR-IBAN. Utilisez le numéro IBAN normal !</translation>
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
    <name>HolidayHours</name>
    <message>
        <source>%1 Stunden aus der Zeiterfassung, davon %2 Stunden Ferien/Feiertage, die im Stundenansatz bereits entschädigt sind</source>
        <translation>%1 heures de la saisie du temps, dont %2 heures de vacances/jours fériés déjà indemnisées dans le taux horaire</translation>
    </message>
</context>
<context>
    <name>Iban</name>
    <message>
        <source>Die IBAN ist ungültig: die Stellen 5 bis 9 (Institutsnummer) müssen eine Zahl sein!</source>
        <translation>L'IBAN n'est pas valable : les positions 5 à 9 (numéro d'établissement) doivent être un nombre !</translation>
    </message>
</context>
<context>
    <name>Lists</name>
    <message>
        <source>Keine Mitarbeiter vorhanden!</source>
        <translation>Aucun employé disponible !</translation>
    </message>
    <message>
        <source>Mitarbeiterliste </source>
        <translation>Liste des employés </translation>
    </message>
    <message>
        <source>Keine Lohnliste vorhanden!</source>
        <translation>Aucune liste des salaires disponible !</translation>
    </message>
    <message>
        <source>Lohnliste </source>
        <translation>Liste des salaires </translation>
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
        <translation>Veuillez d'abord démarrer le programme des salaires !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Lohnabzüge, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des déductions salariales, les données sont annulées !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Mitarbeiter, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement de l'employé, les données sont annulées !</translation>
    </message>
</context>
<context>
    <name>PayMonth</name>
    <message>
        <source>keine Monatsabrechnung</source>
        <translation>aucun décompte mensuel</translation>
    </message>
    <message>
        <source>Monatsabrechnung ist nicht abgeschlossen</source>
        <translation>le décompte mensuel n'est pas clôturé</translation>
    </message>
    <message>
        <source>IBAN ist nicht hinterlegt</source>
        <translation>IBAN non saisi</translation>
    </message>
    <message>
        <source>IBAN ist ungültig (Prüfziffer falsch)</source>
        <translation>IBAN non valable (chiffre de contrôle erroné)</translation>
    </message>
    <message>
        <source>IBAN ist eine QR-IBAN, für Lohnzahlungen braucht es die normale IBAN</source>
        <translation>l'IBAN est un QR-IBAN, les versements de salaire exigent l'IBAN ordinaire</translation>
    </message>
    <message>
        <source>Auszahlungsbetrag ist nicht positiv</source>
        <translation>le montant du versement n'est pas positif</translation>
    </message>
    <message>
        <source>Zahlungsauftrag vom </source>
        <translation>Ordre de paiement du </translation>
    </message>
    <message>
        <source> fertiggestellt: </source>
        <translation> terminé : </translation>
    </message>
    <message>
        <source> ist abgeschlossen, die Datei fehlt: bitte im Fenster neu schreiben
</source>
        <translation> est clôturé, le fichier manque : veuillez le réécrire dans la fenêtre
</translation>
    </message>
    <message>
        <source>Unbekannter Monat </source>
        <translation>Mois inconnu </translation>
    </message>
    <message>
        <source>Das Ausführungsdatum </source>
        <translation>La date d'exécution </translation>
    </message>
    <message>
        <source> liegt vor dem heutigen Tag, kein Zahlungsauftrag erstellt.
</source>
        <translation> est antérieure à aujourd'hui, aucun ordre de paiement créé.
</translation>
    </message>
    <message>
        <source>Keine Bankverbindung der Firma hinterlegt, kein Zahlungsauftrag erstellt.
</source>
        <translation>Aucune relation bancaire de l'entreprise saisie, aucun ordre de paiement créé.
</translation>
    </message>
    <message>
        <source> Kein Zahlungsauftrag erstellt.
</source>
        <translation> Aucun ordre de paiement créé.
</translation>
    </message>
    <message>
        <source>bereits im Zahlungsauftrag vom </source>
        <translation>déjà dans l'ordre de paiement du </translation>
    </message>
    <message>
        <source>Übersprungen: </source>
        <translation>Ignoré : </translation>
    </message>
    <message>
        <source> (Anstellung </source>
        <translation> (emploi </translation>
    </message>
    <message>
        <source>Keine abgeschlossene, noch nicht bezahlte Monatsabrechnung mit IBAN im </source>
        <translation>Aucun décompte mensuel clôturé, non encore payé et avec IBAN en </translation>
    </message>
    <message>
        <source>, keine Zahlungs-Datei erstellt.
</source>
        <translation>, aucun fichier de paiement créé.
</translation>
    </message>
    <message>
        <source>Die Datei "</source>
        <translation>Le fichier "</translation>
    </message>
    <message>
        <source>" enthält den eben abgeschlossenen Zahlungsauftrag, bitte eine andere Datei angeben. Kein Zahlungsauftrag erstellt.
</source>
        <translation>" contient l'ordre de paiement qui vient d'être clôturé, veuillez indiquer un autre fichier. Aucun ordre de paiement créé.
</translation>
    </message>
    <message>
        <source>" enthält den Zahlungsauftrag vom </source>
        <translation>" contient l'ordre de paiement du </translation>
    </message>
    <message>
        <source>, bitte eine andere Datei angeben. Kein Zahlungsauftrag erstellt.
</source>
        <translation>, veuillez indiquer un autre fichier. Aucun ordre de paiement créé.
</translation>
    </message>
    <message>
        <source>XML Validierungsfehler! Fehlercode:</source>
        <translation>Erreur de validation XML ! Code d'erreur :</translation>
    </message>
    <message>
        <source> Fehlergrund:</source>
        <translation> Motif de l'erreur :</translation>
    </message>
    <message>
        <source>Die Zahlungs-Datei "%1" kann nicht geschrieben werden: %2</source>
        <translation>Le fichier de paiement "%1" ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Kein Zahlungsauftrag erstellt.
</source>
        <translation>Aucun ordre de paiement créé.
</translation>
    </message>
    <message>
        <source> ist abgeschlossen, die Datei fehlt: bitte im Fenster neu schreiben (</source>
        <translation> est clôturé, le fichier manque : veuillez le réécrire dans la fenêtre (</translation>
    </message>
    <message>
        <source>Anzahl </source>
        <translation>Nombre </translation>
    </message>
    <message>
        <source>	Kontroll-Summe </source>
        <translation>	Somme de contrôle </translation>
    </message>
</context>
<context>
    <name>PaymentMessage</name>
    <message>
        <source>Pos. %1</source>
        <translation>Pos. %1</translation>
    </message>
    <message>
        <source>Kopf</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Hinweis: %1, %2: nicht erlaubte Zeichen durch "." ersetzt</source>
        <translation>Remarque : %1, %2 : caractères non autorisés remplacés par "."</translation>
    </message>
    <message>
        <source>Hinweis: %1, %2: auf %3 Zeichen gekürzt</source>
        <translation>Remarque : %1, %2 : raccourci à %3 caractères</translation>
    </message>
</context>
<context>
    <name>PaymentOrders</name>
    <message>
        <source>Einfügen nicht möglich, Monatsabrechnung ist nicht abgeschlossen!</source>
        <translation>Insertion impossible, le décompte mensuel n'est pas clôturé !</translation>
    </message>
    <message>
        <source>Einfügen nicht möglich, IBAN ist nicht hinterlegt!</source>
        <translation>Insertion impossible, IBAN non saisi !</translation>
    </message>
    <message>
        <source>Einfügen nicht möglich, die IBAN des Mitarbeiters ist ungültig (Prüfziffer falsch)!</source>
        <translation>Insertion impossible, l'IBAN de l'employé n'est pas valable (chiffre de contrôle erroné) !</translation>
    </message>
    <message>
        <source>Einfügen nicht möglich, die IBAN des Mitarbeiters ist eine QR-IBAN! Für Lohnzahlungen braucht es die normale IBAN des Kontos.</source>
        <translation>Insertion impossible, l'IBAN de l'employé est un QR-IBAN ! Les versements de salaire exigent l'IBAN ordinaire du compte.</translation>
    </message>
    <message>
        <source>Einfügen nicht möglich, der Auszahlungsbetrag ist nicht positiv!</source>
        <translation>Insertion impossible, le montant du versement n'est pas positif !</translation>
    </message>
    <message>
        <source>, bitte in "Firma bearbeiten" korrigieren!</source>
        <translation>, veuillez corriger sous "Modifier l'entreprise" !</translation>
    </message>
    <message>
        <source>Die IBAN der Firma fehlt</source>
        <translation>L'IBAN de l'entreprise manque</translation>
    </message>
    <message>
        <source>Die IBAN der Firma (%1) ist ungültig (Prüfziffer falsch)</source>
        <translation>L'IBAN de l'entreprise (%1) n'est pas valable (chiffre de contrôle erroné)</translation>
    </message>
    <message>
        <source>Die IBAN der Firma (%1) ist eine QR-IBAN, für Lohnzahlungen braucht es die normale IBAN des Kontos</source>
        <translation>L'IBAN de l'entreprise (%1) est un QR-IBAN, les versements de salaire exigent l'IBAN ordinaire du compte</translation>
    </message>
    <message>
        <source>Der BIC der Firma fehlt</source>
        <translation>Le BIC de l'entreprise manque</translation>
    </message>
    <message>
        <source>Der BIC der Firma (%1) ist ungültig: 8 oder 11 Zeichen (Bank, Land, Ort, Filiale)</source>
        <translation>Le BIC de l'entreprise (%1) n'est pas valable : 8 ou 11 caractères (banque, pays, lieu, succursale)</translation>
    </message>
    <message>
        <source>Warnung: pain.001.001.03 wird von den Banken seit dem %1 nicht mehr angenommen.</source>
        <translation>Avertissement : pain.001.001.03 n'est plus accepté par les banques depuis le %1.</translation>
    </message>
    <message>
        <source>Transfer.txt kann nicht geschrieben werden: %1</source>
        <translation>Transfer.txt ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>pain.valide.xml kann nicht geschrieben werden: %1</source>
        <translation>pain.valide.xml ne peut pas être écrit : %1</translation>
    </message>
</context>
<context>
    <name>PaymentQueries</name>
    <message>
        <source>Zahlungsauftrag nicht gefunden</source>
        <translation>Ordre de paiement introuvable</translation>
    </message>
</context>
<context>
    <name>PayrollComputation</name>
    <message>
        <source>Fehler in der Verarbeitung in der Stundentabelle, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement de la table des heures, les données sont annulées !</translation>
    </message>
</context>
<context>
    <name>PayrollJournal</name>
    <message>
        <source>Lohnjournal %1 %2</source>
        <translation>Journal des salaires %1 %2</translation>
    </message>
    <message>
        <source>Lohnjournal </source>
        <translation>Journal des salaires </translation>
    </message>
    <message>
        <source>Auszahlung</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Nettolohn</source>
        <translation>Salaire net</translation>
    </message>
    <message>
        <source>Bruttolohn</source>
        <translation>Salaire brut</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>FEHLER: Lohnjournal: </source>
        <translation>ERREUR : Journal des salaires : </translation>
    </message>
    <message>
        <source>Keine Daten zum Auswerten vorhanden!</source>
        <translation>Aucune donnée à évaluer !</translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>ERREUR : </translation>
    </message>
</context>
<context>
    <name>PayrollMonth</name>
    <message>
        <source>Fehler in der Verarbeitung in der Basistabelle, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement de la table de base, les données sont annulées !</translation>
    </message>
    <message>
        <source>Stunden können nicht eingefügt werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible d'insérer des heures, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Die Lohnabrechnung für %1 wurde inzwischen von einem anderen Benutzer angelegt.</source>
        <translation>Le décompte de salaire de %1 a été créé entre-temps par un autre utilisateur.</translation>
    </message>
    <message>
        <source>Die Monatsabrechnung %1 ist bereits vorhanden, Daten werden rückgängig gemacht!</source>
        <translation>Le décompte mensuel %1 existe déjà, les données sont annulées !</translation>
    </message>
    <message>
        <source>Möchten Sie den Abzug für Herren hinzufügen?</source>
        <translation>Voulez-vous ajouter la déduction pour hommes ?</translation>
    </message>
    <message>
        <source>Möchten Sie den Abzug für Frauen hinzufügen?</source>
        <translation>Voulez-vous ajouter la déduction pour femmes ?</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen können nicht eingefügt werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible d'insérer des déductions/allocations, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Doppelte Datensätze nicht erlaubt!</source>
        <translation>Doublons non autorisés !</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen können nicht bearbeitet werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible de modifier des déductions/allocations, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen können nicht gelöscht werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible de supprimer des déductions/allocations, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Stunden können nicht gelöscht werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible de supprimer des heures, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Zuschlag, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement du supplément, les données sont annulées !</translation>
    </message>
    <message>
        <source>Monat kann nicht gelöscht werden, ist bereits abgeschlossen!</source>
        <translation>Le mois ne peut pas être supprimé, il est déjà clôturé !</translation>
    </message>
</context>
<context>
    <name>PayslipPrint</name>
    <message>
        <source>AHV/ALV/UVG Rentner-Freibetrag</source>
        <translation>Franchise rentier AVS/AC/LAA</translation>
    </message>
    <message>
        <source>Lohnabrechnung </source>
        <translation>Décompte de salaire </translation>
    </message>
    <message>
        <source>Personal-Nr.</source>
        <translation>No personnel</translation>
    </message>
    <message>
        <source>AHV-Nr.</source>
        <translation>No AVS</translation>
    </message>
    <message>
        <source>Angestellt seit:</source>
        <translation>Employé depuis :</translation>
    </message>
    <message>
        <source>Anstellung</source>
        <translation>Emploi</translation>
    </message>
    <message>
        <source>Beschäftigung</source>
        <translation>Occupation</translation>
    </message>
    <message>
        <source>Barzahlung oder keine Angaben!</source>
        <translation>Paiement en espèces ou aucune indication !</translation>
    </message>
    <message>
        <source>
Die Lohnabrechnung wurde nicht gespeichert und bleibt offen.</source>
        <translation>
Le décompte de salaire n'a pas été enregistré et reste ouvert.</translation>
    </message>
    <message>
        <source>Die JPEG-Grafikdatei (*.jpeg) ist nicht gespeichert, Speichern oder Abbrechen!</source>
        <translation>Le fichier image JPEG (*.jpeg) n'est pas enregistré, Enregistrer ou Annuler !</translation>
    </message>
    <message>
        <source>Die Scalable Vector Graphics (*.svg) ist nicht gespeichert, Speichern oder Abbrechen!</source>
        <translation>Le graphique vectoriel (*.svg) n'est pas enregistré, Enregistrer ou Annuler !</translation>
    </message>
    <message>
        <source>Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!</source>
        <translation>Veuillez ouvrir la gestion des salaires et choisir le bénéficiaire souhaité !</translation>
    </message>
    <message>
        <source>Lohnabrechnung kann nicht gedruckt werden!</source>
        <translation>Le décompte de salaire ne peut pas être imprimé !</translation>
    </message>
    <message>
        <source>Es sind noch keine Stunden erfasst worden!</source>
        <translation>Aucune heure n'a encore été saisie !</translation>
    </message>
    <message>
        <source>Telefon der Firma hat noch keinen Eintrag, bitte zuerst ergänzen!</source>
        <translation>Le téléphone de l'entreprise n'est pas encore saisi, veuillez d'abord le compléter !</translation>
    </message>
    <message>
        <source>Die Druckvorlage "%1" kann nicht geladen werden.</source>
        <translation>Le modèle d'impression "%1" ne peut pas être chargé.</translation>
    </message>
    <message>
        <source>Das PDF-Verzeichnis "%1" ist ungültig.</source>
        <translation>Le dossier PDF "%1" n'est pas valable.</translation>
    </message>
    <message>
        <source>Die PDF-Datei "%1" wurde nicht geschrieben.</source>
        <translation>Le fichier PDF "%1" n'a pas été écrit.</translation>
    </message>
    <message>
        <source>Die PDF-Datei "%1" konnte nicht geschrieben werden: %2</source>
        <translation>Le fichier PDF "%1" n'a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Die Lohnabrechnung ist gespeichert, die PDF-Datei "%1" konnte aber nicht geschrieben werden: %2</source>
        <translation>Le décompte de salaire est enregistré, mais le fichier PDF "%1" n'a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Ungültiger Monat: %1</source>
        <translation>Mois non valable : %1</translation>
    </message>
    <message>
        <source>Fehler: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Anstellung %1</source>
        <translation>Emploi %1</translation>
    </message>
    <message>
        <source>Anstellung nicht gefunden</source>
        <translation>Emploi introuvable</translation>
    </message>
    <message>
        <source>Lohnmonat nicht gefunden</source>
        <translation>Mois de salaire introuvable</translation>
    </message>
    <message>
        <source>abgeschlossen: gespeicherte Zeilen gedruckt, nicht neu berechnet</source>
        <translation>clôturé : lignes enregistrées imprimées, pas recalculées</translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>ERREUR : </translation>
    </message>
    <message>
        <source>Naturalleistung: </source>
        <translation>En nature : </translation>
    </message>
</context>
<context>
    <name>Postings</name>
    <message>
        <source>"%1" hat kein Konto in der Kontierung</source>
        <translation>"%1" n'a pas de compte dans l'imputation comptable</translation>
    </message>
    <message>
        <source>Die Buchungen des Monats %1 sind nicht ausgeglichen (Soll %2, Haben %3)</source>
        <translation>Les écritures du mois %1 ne sont pas équilibrées (débit %2, crédit %3)</translation>
    </message>
    <message>
        <source>Kein Ordner für die Dateien eingestellt</source>
        <translation>Aucun dossier défini pour les fichiers</translation>
    </message>
    <message>
        <source>Der Ordner "%1" kann nicht angelegt werden</source>
        <translation>Le dossier "%1" ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>PreviewCsv</name>
    <message>
        <source>Als CSV speichern</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>PrivateFile</name>
    <message>
        <source>"%1" fehlt im Programmverzeichnis</source>
        <translation>"%1" manque dans le dossier du programme</translation>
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
        <translation>Certificats de salaire et comptes salaires de l'année en PDF et CSV</translation>
    </message>
    <message>
        <source>AHV-, UVG- und Quellensteuer-Meldungen des Jahres als PDF und CSV</source>
        <translation>Déclarations AVS, LAA et impôt à la source de l'année en PDF et CSV</translation>
    </message>
    <message>
        <source>Lohnjournal des Jahres oder des Monats MONTHCODE als PDF und CSV</source>
        <translation>Journal des salaires de l'année ou du mois MONTHCODE en PDF et CSV</translation>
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
        <translation>Date d'exécution des paiements</translation>
    </message>
    <message>
        <source>Monate auch zahlen, die schon in einem Zahlungsauftrag stehen</source>
        <translation>Payer aussi les mois qui figurent déjà dans un ordre de paiement</translation>
    </message>
    <message>
        <source>Quellensteuertarife der Kantone einlesen (eine oder mehrere Dateien)</source>
        <translation>Importer les barèmes de l'impôt à la source des cantons (un ou plusieurs fichiers)</translation>
    </message>
    <message>
        <source>Quellensteuer-Abrechnung des Monats 1 bis 12 je Kanton als PDF und CSV</source>
        <translation>Décompte de l'impôt à la source du mois 1 à 12 par canton en PDF et CSV</translation>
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
        <source>Sprache dieses Laufs (sonst Einstellung Sprache oder die des Systems)</source>
        <translation>Langue de cette exécution (sinon le réglage Sprache ou celle du système)</translation>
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
        <translation>L'option --%1 requiert une valeur</translation>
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
        <translation>--postings n'est valable qu'avec --print-journal</translation>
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
        <source>--lang braucht de oder fr</source>
        <translation>--lang requiert de ou fr</translation>
    </message>
    <message>
        <source>--year gilt nur zusammen mit einem Befehl</source>
        <translation>--year n'est valable qu'avec une commande</translation>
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
        <source>Die Sperrdatei "%1" kann nicht geöffnet werden: %2</source>
        <translation>Le fichier de verrouillage "%1" ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>Die Sperrdatei "%1" kann nicht gesperrt werden: %2</source>
        <translation>Le fichier de verrouillage "%1" ne peut pas être verrouillé : %2</translation>
    </message>
    <message>
        <source>Tavo - Lohn läuft schon!</source>
        <translation>Tavo - Lohn est déjà en cours d'exécution !</translation>
    </message>
    <message>
        <source>Die Sitzung des Jahres %1 wurde nicht ordentlich beendet. %2</source>
        <translation>La session de l'année %1 ne s'est pas terminée correctement. %2</translation>
    </message>
    <message>
        <source>Die Sitzung des Jahres %1 wurde nicht ordentlich beendet, und die Arbeitsdatei kann nicht in den Ordner des Jahres gesichert werden: %2

Bitte Speicherplatz und Rechte des Datenverzeichnisses prüfen; die Sicherung wird beim nächsten "Los geht's" erneut versucht.</source>
        <translation>La session de l'année %1 ne s'est pas terminée correctement et le fichier de travail ne peut pas être sauvegardé dans le dossier de l'année : %2

Veuillez vérifier l'espace disque et les droits du dossier des données ; la sauvegarde sera tentée à nouveau au prochain "C'est parti".</translation>
    </message>
    <message>
        <source>--year gilt nur mit einem Datenbankserver (Einstellung DatabaseServer); ohne ihn arbeitet ein Befehl auf der Arbeitsdatenbank</source>
        <translation>--year n'est valable qu'avec un serveur de base de données (paramètre DatabaseServer) ; sans lui, une commande travaille sur la base de données de travail</translation>
    </message>
    <message>
        <source>Datenbank anlegen ist fehlgeschlagen! (kein Datenbank-Client gefunden)</source>
        <translation>La création de la base de données a échoué ! (aucun client de base de données trouvé)</translation>
    </message>
    <message>
        <source>Das Datenverzeichnis "%1" kann nicht angelegt oder beschrieben werden!</source>
        <translation>Le dossier des données "%1" ne peut pas être créé ou n'est pas accessible en écriture !</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Mise en page</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>Feld '%1' nicht gefunden</source>
        <translation>Champ '%1' introuvable</translation>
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
        <source>'%1' ist keine gültige Ganzzahl</source>
        <translation>'%1' n'est pas un nombre entier valable</translation>
    </message>
    <message>
        <source>'%1' ist keine gültige Zahl</source>
        <translation>'%1' n'est pas un nombre valable</translation>
    </message>
    <message>
        <source>Datenmenge ist nicht im Bearbeitungsmodus (%1)</source>
        <translation>Le jeu de données n'est pas en mode de modification (%1)</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>unbekannte Datenquelle "%1"</source>
        <translation>source de données inconnue "%1"</translation>
    </message>
    <message>
        <source>"[" ohne "]"</source>
        <translation>"[" sans "]"</translation>
    </message>
    <message>
        <source>ungültiger Ausdruck [%1]</source>
        <translation>expression non valable [%1]</translation>
    </message>
    <message>
        <source>unbekanntes Feld "%1" in "%2"</source>
        <translation>champ inconnu "%1" dans "%2"</translation>
    </message>
    <message>
        <source>es ist keine Druckvorlage geladen</source>
        <translation>aucun modèle d'impression n'est chargé</translation>
    </message>
    <message>
        <source>Der Bericht "%1" wurde nach einer Änderung seiner Daten nicht neu aufbereitet und wird nicht ausgegeben.</source>
        <translation>Le rapport "%1" n'a pas été recalculé après une modification de ses données et n'est pas produit.</translation>
    </message>
    <message>
        <source>Die PDF-Datei "%1" konnte nicht geschrieben werden: %2</source>
        <translation>Le fichier PDF "%1" n'a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>PDF-Ausgabe nicht möglich</source>
        <translation>Sortie PDF impossible</translation>
    </message>
    <message>
        <source>Der Drucker kann nicht angesprochen werden.</source>
        <translation>L'imprimante n'est pas accessible.</translation>
    </message>
</context>
<context>
    <name>ReportTemplate</name>
    <message>
        <source>Die Druckvorlage "%1" kann nicht gelesen werden: %2</source>
        <translation>Le modèle d'impression "%1" ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Die Druckvorlage "%1" ist fehlerhaft (Zeile %2): %3</source>
        <translation>Le modèle d'impression "%1" est erroné (ligne %2) : %3</translation>
    </message>
    <message>
        <source>das Wurzelelement muss &lt;report&gt; sein</source>
        <translation>l'élément racine doit être &lt;report&gt;</translation>
    </message>
    <message>
        <source>kein &lt;report&gt;-Element gefunden</source>
        <translation>aucun élément &lt;report&gt; trouvé</translation>
    </message>
    <message>
        <source>unbekanntes Attribut "%1" bei &lt;%2&gt;</source>
        <translation>attribut inconnu "%1" pour &lt;%2&gt;</translation>
    </message>
    <message>
        <source>Attribut "%1" fehlt bei &lt;%2&gt;</source>
        <translation>attribut "%1" manquant pour &lt;%2&gt;</translation>
    </message>
    <message>
        <source>"%1" ist keine gültige Zahl für "%2"</source>
        <translation>"%1" n'est pas un nombre valable pour "%2"</translation>
    </message>
    <message>
        <source>"%1" ist kein Wahrheitswert für "%2"</source>
        <translation>"%1" n'est pas une valeur booléenne pour "%2"</translation>
    </message>
    <message>
        <source>"%1" ist keine gültige Farbe</source>
        <translation>"%1" n'est pas une couleur valable</translation>
    </message>
    <message>
        <source>Schriftgrösse muss positiv sein</source>
        <translation>la taille de police doit être positive</translation>
    </message>
    <message>
        <source>&lt;page&gt; darf nur einmal vorkommen</source>
        <translation>&lt;page&gt; ne doit apparaître qu'une fois</translation>
    </message>
    <message>
        <source>unbekanntes Element &lt;%1&gt;</source>
        <translation>élément inconnu &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Seitengrösse zu klein</source>
        <translation>format de page trop petit</translation>
    </message>
    <message>
        <source>unbekannte Seitengrösse "%1"</source>
        <translation>format de page inconnu "%1"</translation>
    </message>
    <message>
        <source>unbekannte Ausrichtung "%1"</source>
        <translation>alignement inconnu "%1"</translation>
    </message>
    <message>
        <source>Seitenränder passen nicht auf die Seite</source>
        <translation>les marges ne tiennent pas sur la page</translation>
    </message>
    <message>
        <source>unbekannter Bandtyp "%1"</source>
        <translation>type de bande inconnu "%1"</translation>
    </message>
    <message>
        <source>Bandhöhe darf nicht negativ sein</source>
        <translation>la hauteur de bande ne doit pas être négative</translation>
    </message>
    <message>
        <source>Datenband ohne "dataset"</source>
        <translation>bande de données sans "dataset"</translation>
    </message>
    <message>
        <source>unbekanntes Element &lt;%1&gt; in einem Band</source>
        <translation>élément inconnu &lt;%1&gt; dans une bande</translation>
    </message>
    <message>
        <source>Breite und Höhe dürfen nicht negativ sein</source>
        <translation>la largeur et la hauteur ne doivent pas être négatives</translation>
    </message>
    <message>
        <source>unbekannte Rahmenseite "%1"</source>
        <translation>côté de cadre inconnu "%1"</translation>
    </message>
    <message>
        <source>Bild ohne "name"</source>
        <translation>image sans "name"</translation>
    </message>
    <message>
        <source>"[" ohne "]"</source>
        <translation>"[" sans "]"</translation>
    </message>
    <message>
        <source>ungültiger Ausdruck [%1]</source>
        <translation>expression non valable [%1]</translation>
    </message>
    <message>
        <source>die Datei wurde nicht gefunden</source>
        <translation>le fichier est introuvable</translation>
    </message>
</context>
<context>
    <name>SalaryCertificate</name>
    <message>
        <source>Ziffer %1</source>
        <translation>Chiffre %1</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <source>Fehler im Skript "%1": %2</source>
        <translation>Erreur dans le script "%1" : %2</translation>
    </message>
    <message>
        <source>Datei kann nicht gelesen werden: </source>
        <translation>Le fichier ne peut pas être lu : </translation>
    </message>
    <message>
        <source>Datenbank ist bereits verbunden</source>
        <translation>La base de données est déjà connectée</translation>
    </message>
    <message>
        <source>Keine Datenbank angegeben</source>
        <translation>Aucune base de données indiquée</translation>
    </message>
</context>
<context>
    <name>ServerYear</name>
    <message>
        <source>Das Abrechnungsjahr %1 kann auf dem Datenbankserver nicht angelegt werden: %2</source>
        <translation>L'année de décompte %1 ne peut pas être créée sur le serveur de base de données : %2</translation>
    </message>
    <message>
        <source>kein temporärer Ordner</source>
        <translation>pas de dossier temporaire</translation>
    </message>
</context>
<context>
    <name>Sql</name>
    <message>
        <source>Keine Verbindung zur Datenbank</source>
        <translation>Pas de connexion à la base de données</translation>
    </message>
    <message>
        <source>Die Transaktion wurde bereits zurückgesetzt</source>
        <translation>La transaction a déjà été annulée</translation>
    </message>
    <message>
        <source>Das Programm wird beendet, die Änderung ist zurückgenommen</source>
        <translation>Le programme se termine, la modification est annulée</translation>
    </message>
</context>
<context>
    <name>StatementTable</name>
    <message>
        <source>Übrige</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Lohn</source>
        <translation>Salaire</translation>
    </message>
    <message>
        <source>Bruttolohn</source>
        <translation>Salaire brut</translation>
    </message>
    <message>
        <source>Nettolohn</source>
        <translation>Salaire net</translation>
    </message>
    <message>
        <source>Auszahlung</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Naturalleistung: </source>
        <translation>En nature : </translation>
    </message>
    <message>
        <source>AHV-Basis</source>
        <translation>Base AVS</translation>
    </message>
    <message>
        <source>UVG-Basis</source>
        <translation>Base LAA</translation>
    </message>
    <message>
        <source>Monatstotal Lohnkonto </source>
        <translation>Total mensuel compte de salaire </translation>
    </message>
    <message>
        <source>Jahrestotal Lohnkonten der Firma </source>
        <translation>Total annuel des comptes de salaire de l'entreprise </translation>
    </message>
</context>
<context>
    <name>StoredWords</name>
    <message>
        <source>Abzug</source>
        <translation>Déduction</translation>
    </message>
    <message>
        <source>Zulage</source>
        <translation>Allocation</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Korrektur BVG</source>
        <translation>Correction LPP</translation>
    </message>
    <message>
        <source>Korrektur Krankentaggeld</source>
        <translation>Correction indemnité journalière maladie</translation>
    </message>
    <message>
        <source>Monatslohn</source>
        <translation>Salaire mensuel</translation>
    </message>
    <message>
        <source>Stundenlohn</source>
        <translation>Salaire horaire</translation>
    </message>
    <message>
        <source>Herr</source>
        <translation>Monsieur</translation>
    </message>
    <message>
        <source>Frau</source>
        <translation>Madame</translation>
    </message>
    <message>
        <source>Herr und Frau</source>
        <translation>Monsieur et Madame</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Familie</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Tarif</source>
        <translation>Barème</translation>
    </message>
    <message>
        <source>Fester Satz</source>
        <translation>Taux fixe</translation>
    </message>
    <message>
        <source>Vollzeit</source>
        <translation>Plein temps</translation>
    </message>
    <message>
        <source>Teilzeit</source>
        <translation>Temps partiel</translation>
    </message>
    <message>
        <source>Zeiterfassung</source>
        <translation>Saisie du temps</translation>
    </message>
    <message>
        <source>Info vorhanden</source>
        <translation>Info disponible</translation>
    </message>
    <message>
        <source>unter 18: keine AHV/ALV</source>
        <translation>moins de 18 ans : pas d'AVS/AC</translation>
    </message>
    <message>
        <source>Normaler Arbeitstag</source>
        <translation>Jour de travail normal</translation>
    </message>
    <message>
        <source>Gesetzlicher Feiertag</source>
        <translation>Jour férié légal</translation>
    </message>
    <message>
        <source>Bezahlter Freier Tag</source>
        <translation>Jour de congé payé</translation>
    </message>
    <message>
        <source>Verrechnung Überstunden</source>
        <translation>Compensation heures supplémentaires</translation>
    </message>
    <message>
        <source>Unbezahlter Ferientag</source>
        <translation>Jour de vacances non payé</translation>
    </message>
    <message>
        <source>Bezahlter Krankheitstag</source>
        <translation>Jour de maladie payé</translation>
    </message>
    <message>
        <source>Bezahlter Ferientag</source>
        <translation>Jour de vacances payé</translation>
    </message>
    <message>
        <source>Bezahlter halber Ferientag</source>
        <translation>Demi-jour de vacances payé</translation>
    </message>
</context>
<context>
    <name>TCDSModule</name>
    <message>
        <source> Stunden à </source>
        <translation> heures à </translation>
    </message>
    <message>
        <source>Grundlage/Stundenansatz</source>
        <translation>Base/taux horaire</translation>
    </message>
</context>
<context>
    <name>TJahresmeldungenForm</name>
    <message>
        <source>Keine Daten zum Auswerten vorhanden!</source>
        <translation>Aucune donnée à évaluer !</translation>
    </message>
</context>
<context>
    <name>TLohnAbzugForm</name>
    <message>
        <source>Bitte speichern Sie die NBUV / KTG - Abzüge, oder brechen Sie ab!</source>
        <translation>Veuillez enregistrer les déductions AANP / IJM, ou annulez !</translation>
    </message>
    <message>
        <source>Diese Abzüge können sich von Jahr zu Jahr ändern!</source>
        <translation>Ces déductions peuvent changer d'une année à l'autre !</translation>
    </message>
</context>
<context>
    <name>TLohnAbzugMut</name>
    <message>
        <source>Abzüge und Zulagen bearbeiten</source>
        <translation>Modifier déductions et suppléments</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen bearbeiten</source>
        <translation>Modifier déductions/suppléments</translation>
    </message>
</context>
<context>
    <name>TLohnDetailForm</name>
    <message>
        <source>Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!</source>
        <translation>Veuillez ouvrir la gestion des salaires et choisir le salarié souhaité !</translation>
    </message>
    <message>
        <source>Keine Monatsabrechnung aktiv!</source>
        <translation>Aucun décompte mensuel actif !</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Lohnart</source>
        <translation>Genre de salaire</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ansatz %</source>
        <translation>Taux %</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>AHVPflicht</source>
        <translation>Soumis AVS</translation>
    </message>
    <message>
        <source>UVGPflicht</source>
        <translation>Soumis LAA</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Lohnzulage-Text</source>
        <translation>Texte du supplément</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Pour cent</translation>
    </message>
    <message>
        <source>Stundenansatz</source>
        <translation>Taux horaire</translation>
    </message>
    <message>
        <source>Lohnzulage</source>
        <translation>Supplément</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>TLohnForm</name>
    <message>
        <source>JAN</source>
        <translation>JAN</translation>
    </message>
    <message>
        <source>FEB</source>
        <translation>FÉV</translation>
    </message>
    <message>
        <source>MRZ</source>
        <translation>MAR</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>AVR</translation>
    </message>
    <message>
        <source>MAI</source>
        <translation>MAI</translation>
    </message>
    <message>
        <source>JUN</source>
        <translation>JUN</translation>
    </message>
    <message>
        <source>JUL</source>
        <translation>JUL</translation>
    </message>
    <message>
        <source>AUG</source>
        <translation>AOÛ</translation>
    </message>
    <message>
        <source>SPT</source>
        <translation>SEP</translation>
    </message>
    <message>
        <source>OKT</source>
        <translation>OCT</translation>
    </message>
    <message>
        <source>NOV</source>
        <translation>NOV</translation>
    </message>
    <message>
        <source>DEZ</source>
        <translation>DÉC</translation>
    </message>
</context>
<context>
    <name>TLohnjournalForm</name>
    <message>
        <source>Keine Daten zum Auswerten vorhanden!</source>
        <translation>Aucune donnée à évaluer !</translation>
    </message>
</context>
<context>
    <name>TMitarbeiterForm</name>
    <message>
        <source>    In der Datenbank befinden sich nun %1 Datensätze.</source>
        <translation>    La base de données contient maintenant %1 enregistrements.</translation>
    </message>
</context>
<context>
    <name>TZahlAuftragDetailForm</name>
    <message>
        <source>Bitte speichern Sie diesen Zahlungs-Auftrag, oder brechen Sie ab!</source>
        <translation>Veuillez enregistrer cet ordre de paiement ou annuler !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung von Zahlungsaufträgen, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des ordres de paiement, les données sont annulées !</translation>
    </message>
    <message>
        <source>  Zahlungsauftrag generieren</source>
        <translation>  Générer un ordre de paiement</translation>
    </message>
</context>
<context>
    <name>TZahlAuftragForm</name>
    <message>
        <source>   Verwaltung Zahlungsaufträge</source>
        <translation>   Gestion des ordres de paiement</translation>
    </message>
</context>
<context>
    <name>TZeitForm</name>
    <message>
        <source>Montag</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Überstunden</source>
        <translation>Heures suppl.</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Zeiterfassung, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement de la saisie du temps, les données sont annulées !</translation>
    </message>
    <message>
        <source>Wochenende sind normalerweise arbeitsfreie Tage!</source>
        <translation>Les week-ends sont normalement des jours non travaillés !</translation>
    </message>
</context>
<context>
    <name>TZuschlagPrtPanel</name>
    <message>
        <source>Die JPEG-Grafikdatei (*.jpeg) ist nicht gespeichert, Speichern oder Abbrechen!</source>
        <translation>Le fichier image JPEG (*.jpeg) n'est pas enregistré, Enregistrer ou Annuler !</translation>
    </message>
    <message>
        <source>Die Scalable Vector Graphics (*.svg) ist nicht gespeichert, Speichern oder Abbrechen!</source>
        <translation>Le graphique vectoriel (*.svg) n'est pas enregistré, Enregistrer ou Annuler !</translation>
    </message>
    <message>
        <source>Diese Lohnabrechnung wird abgeschlossen, fortfahren?</source>
        <translation>Ce décompte de salaire va être clôturé, continuer ?</translation>
    </message>
</context>
<context>
    <name>TZuschlagVorlageMut</name>
    <message>
        <source>Fehler in der Verarbeitung Vorlagen Zuschläge, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des modèles de suppléments, les données sont annulées !</translation>
    </message>
</context>
<context>
    <name>TaxSettlement</name>
    <message>
        <source>Quellensteuer-Abrechnung %1 %2.%3</source>
        <translation>Décompte de l'impôt à la source %1 %2.%3</translation>
    </message>
    <message>
        <source>Keine Quellensteuer nach Tarif im %1 abzurechnen.</source>
        <translation>Aucun impôt à la source selon le barème à décompter en %1.</translation>
    </message>
    <message>
        <source>Ungültiger Monat: %1</source>
        <translation>Mois non valable : %1</translation>
    </message>
    <message>
        <source>FEHLER: Quellensteuer-Abrechnung: </source>
        <translation>ERREUR : Décompte de l'impôt à la source : </translation>
    </message>
    <message>
        <source>Hinweis: %1: Kanton %2 rechnet im Jahresmodell ab; der Jahresausgleich ist nicht berechnet.</source>
        <translation>Remarque : %1 : le canton %2 décompte selon le modèle annuel ; la régularisation annuelle n'est pas calculée.</translation>
    </message>
    <message>
        <source>Kanton</source>
        <translation>Canton</translation>
    </message>
    <message>
        <source>Tarifcode</source>
        <translation>Code de barème</translation>
    </message>
    <message>
        <source>Gemeinde</source>
        <translation>Commune</translation>
    </message>
    <message>
        <source>Hinweis: %1: Quellensteuer nach Tarif, aber ohne %2</source>
        <translation>Remarque : %1 : impôt à la source selon le barème, mais sans %2</translation>
    </message>
    <message>
        <source>Hinweis: %1: Tarifcode der Quellensteuer hat im Jahr gewechselt: %2 – bitte dem Kanton melden</source>
        <translation>Remarque : %1 : le code de barème de l'impôt à la source a changé dans l'année : %2 – veuillez l'annoncer au canton</translation>
    </message>
    <message>
        <source>Hinweis: %1: %2 ist abgeschlossen und mit dem Quellensteuertarif %3 %4 gültig ab %5 gerechnet, der inzwischen ersetzt wurde</source>
        <translation>Remarque : %1 : %2 est clôturé et calculé avec le barème d'impôt à la source %3 %4 valable dès le %5, remplacé depuis</translation>
    </message>
</context>
<context>
    <name>TaxTariffImport</name>
    <message>
        <source>%1 (Stellen %2–%3) ist keine Zahl: "%4"</source>
        <translation>%1 (positions %2–%3) n'est pas un nombre : "%4"</translation>
    </message>
    <message>
        <source>%1 (Stellen %2–%3) ist kein Datum: "%4"</source>
        <translation>%1 (positions %2–%3) n'est pas une date : "%4"</translation>
    </message>
    <message>
        <source>%1: %2 gültig ab %3, %4 Zeilen, Tarife %5</source>
        <translation>%1 : %2 valable dès le %3, %4 lignes, barèmes %5</translation>
    </message>
    <message>
        <source> und </source>
        <translation> et </translation>
    </message>
    <message>
        <source>der Kopfsatz (Satzart 00) fehlt</source>
        <translation>l'enregistrement d'en-tête (type 00) manque</translation>
    </message>
    <message>
        <source>falsche Länge des Kopfsatzes (%1 Zeichen)</source>
        <translation>longueur erronée de l'enregistrement d'en-tête (%1 caractères)</translation>
    </message>
    <message>
        <source>unbekannter Kanton "%1"</source>
        <translation>canton inconnu "%1"</translation>
    </message>
    <message>
        <source>Erstellungsdatum</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>unbekannte Satzart "%1"</source>
        <translation>type d'enregistrement inconnu "%1"</translation>
    </message>
    <message>
        <source>falsche Länge (%1 statt 62 Zeichen)</source>
        <translation>longueur erronée (%1 au lieu de 62 caractères)</translation>
    </message>
    <message>
        <source>Transaktionsart</source>
        <translation>Genre de transaction</translation>
    </message>
    <message>
        <source>unbekannte Transaktionsart "%1"</source>
        <translation>genre de transaction inconnu "%1"</translation>
    </message>
    <message>
        <source>Kanton "%1" weicht vom Kopfsatz (%2) ab</source>
        <translation>le canton "%1" diffère de l'en-tête (%2)</translation>
    </message>
    <message>
        <source>der Tarifcode (Stellen 7–16) fehlt</source>
        <translation>le code de barème (positions 7–16) manque</translation>
    </message>
    <message>
        <source>Gültig ab</source>
        <translation>Valable dès</translation>
    </message>
    <message>
        <source>Einkommen ab</source>
        <translation>Revenu dès</translation>
    </message>
    <message>
        <source>Tarifschritt</source>
        <translation>Palier du barème</translation>
    </message>
    <message>
        <source>Anzahl Kinder</source>
        <translation>Nombre d'enfants</translation>
    </message>
    <message>
        <source>Mindeststeuer</source>
        <translation>Impôt minimal</translation>
    </message>
    <message>
        <source>Steuersatz</source>
        <translation>Taux d'impôt</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>keine Tarifzeilen (Satzart 06)</source>
        <translation>aucune ligne de barème (type 06)</translation>
    </message>
    <message>
        <source>leere Datei</source>
        <translation>fichier vide</translation>
    </message>
    <message>
        <source>%1: kann nicht gelesen werden: %2</source>
        <translation>%1 : ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1, %2; nichts eingelesen</source>
        <translation>%1, %2 ; rien n'a été importé</translation>
    </message>
    <message>
        <source>%1: Fehler beim Speichern, nichts eingelesen: %2</source>
        <translation>%1 : erreur lors de l'enregistrement, rien n'a été importé : %2</translation>
    </message>
    <message>
        <source>FEHLER: </source>
        <translation>ERREUR : </translation>
    </message>
</context>
<context>
    <name>WithholdingTax</name>
    <message>
        <source>Für %1 sind Kanton und Tarifcode der Quellensteuer nicht erfasst.</source>
        <translation>Pour %1, le canton et le code de barème de l'impôt à la source ne sont pas saisis.</translation>
    </message>
    <message>
        <source>Für %1 %2 ist kein Quellensteuertarif für %3 eingelesen.</source>
        <translation>Pour %1 %2, aucun barème d'impôt à la source n'est importé pour %3.</translation>
    </message>
</context>
<context>
    <name>WorkingFile</name>
    <message>
        <source>Die Datei "%1" ist keine lesbare Datenbank des Lohnprogramms (%2). Es wurde nichts kopiert, beide Dateien bleiben unverändert.

Bitte die Daten mit "Restore" aus einer Datensicherung wiederherstellen oder die beschädigte Datei aus dem Datenverzeichnis entfernen.</source>
        <translation>Le fichier "%1" n'est pas une base de données lisible du programme de salaires (%2). Rien n'a été copié, les deux fichiers restent inchangés.

Veuillez restaurer les données d'une sauvegarde avec "Restaurer" ou retirer le fichier endommagé du répertoire des données.</translation>
    </message>
    <message>
        <source>kein gültiges Jahr</source>
        <translation>pas d'année valable</translation>
    </message>
</context>
<context>
    <name>XmlValidate</name>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>Schema "%1" kann nicht gelesen werden</source>
        <translation>Le schéma "%1" ne peut pas être lu</translation>
    </message>
    <message>
        <source>Validate XML Error (%1), Reason: %2</source>
        <translation>Erreur de validation XML (%1), motif : %2</translation>
    </message>
    <message>
        <source>Schema kann nicht gelesen werden</source>
        <translation>Le schéma ne peut pas être lu</translation>
    </message>
    <message>
        <source>Validierung fehlgeschlagen</source>
        <translation>La validation a échoué</translation>
    </message>
    <message>
        <source>Datei "%1" kann nicht gelesen werden</source>
        <translation>Le fichier "%1" ne peut pas être lu</translation>
    </message>
</context>
<context>
    <name>YearDocuments</name>
    <message>
        <source>FEHLER: </source>
        <translation>ERREUR : </translation>
    </message>
    <message>
        <source>Anstellung %1</source>
        <translation>Emploi %1</translation>
    </message>
    <message>
        <source>Hinweis: %1: %2 erfasst, aber nie gedruckt – fehlt im Lohnausweis und in den Lohnkonten</source>
        <translation>Remarque : %1 : %2 saisi mais jamais imprimé – manque dans le certificat de salaire et les comptes de salaire</translation>
    </message>
    <message>
        <source>Hinweis: %1: %2 ist noch offen</source>
        <translation>Remarque : %1 : %2 est encore ouvert</translation>
    </message>
    <message>
        <source>auf keiner Ziffer</source>
        <translation>sur aucun chiffre</translation>
    </message>
    <message>
        <source>, nicht im Bruttolohn</source>
        <translation>, pas dans le salaire brut</translation>
    </message>
    <message>
        <source>Hinweis: %1: Lohnausweis Ziffer 8 %2 weicht um %3 von der Summe der gedruckten Bruttolöhne %4 ab%5</source>
        <translation>Remarque : %1 : le chiffre 8 du certificat de salaire %2 diffère de %3 de la somme des salaires bruts imprimés %4%5</translation>
    </message>
    <message>
        <source>; Lohnarten: </source>
        <translation> ; genres de salaire : </translation>
    </message>
    <message>
        <source>Hinweis: %1: Lohnausweis Ziffer 13 ergibt %2 – ein Abzug ist einer Spesen-Ziffer zugeordnet</source>
        <translation>Remarque : %1 : le chiffre 13 du certificat de salaire donne %2 – une déduction est attribuée à un chiffre de frais</translation>
    </message>
    <message>
        <source>Hinweis: %1: Geburtsdatum fehlt, Rentner/in von Hand</source>
        <translation>Remarque : %1 : date de naissance manquante, rentier/ère saisi(e) à la main</translation>
    </message>
    <message>
        <source>Hinweis: %1: %2: %3</source>
        <translation>Remarque : %1 : %2 : %3</translation>
    </message>
    <message>
        <source>Hinweis: keine Abweichungen</source>
        <translation>Remarque : aucune différence</translation>
    </message>
    <message>
        <source>Anstellungen</source>
        <translation>Emplois</translation>
    </message>
    <message>
        <source>Keine Daten zum Auswerten vorhanden!</source>
        <translation>Aucune donnée à évaluer !</translation>
    </message>
</context>
<context>
    <name>YearRegistry</name>
    <message>
        <source>Der Datenbankserver %1 ist nicht erreichbar.

Grund: %2

Bitte prüfen, ob der Server läuft und die Einstellung DatabaseServer stimmt.</source>
        <translation>Le serveur de base de données %1 n'est pas accessible.

Motif : %2

Veuillez vérifier que le serveur fonctionne et que le paramètre DatabaseServer est correct.</translation>
    </message>
    <message>
        <source>Der Datenbankserver %1 lehnt die Anmeldung als SYSDBA ab.

Grund: %2

Bitte das Datenbank-Passwort (Einstellung DbPassword) prüfen.</source>
        <translation>Le serveur de base de données %1 refuse la connexion en tant que SYSDBA.

Motif : %2

Veuillez vérifier le mot de passe de la base de données (paramètre DbPassword).</translation>
    </message>
    <message>
        <source>Die Datenbank "%1" kann auf dem Datenbankserver nicht geöffnet werden.

Grund: %2</source>
        <translation>La base de données "%1" ne peut pas être ouverte sur le serveur de base de données.

Motif : %2</translation>
    </message>
    <message>
        <source>Das Jahresverzeichnis "%1" auf dem Datenbankserver %2 kann nicht gelesen werden.

Grund: %3</source>
        <translation>Le registre des années "%1" sur le serveur de base de données %2 ne peut pas être lu.

Motif : %3</translation>
    </message>
    <message>
        <source>Die Datei "%1" einer abgebrochenen Anlage des Jahres %2 war nie das Jahr und ist entfernt.</source>
        <translation>Le fichier "%1" d'une création interrompue de l'année %2 n'a jamais été l'année et a été supprimé.</translation>
    </message>
    <message>
        <source>Die Datei "%1" einer abgebrochenen Anlage des Jahres %2 ist nie das Jahr und kann auf dem Server gelöscht werden (%3).</source>
        <translation>Le fichier "%1" d'une création interrompue de l'année %2 n'a jamais été l'année et peut être supprimé sur le serveur (%3).</translation>
    </message>
    <message>
        <source>kein Jahr in Arbeit</source>
        <translation>aucune année en cours de création</translation>
    </message>
    <message>
        <source>die neue Datenbank ist unvollständig</source>
        <translation>la nouvelle base de données est incomplète</translation>
    </message>
    <message>
        <source>Das Abrechnungsjahr %1 kann auf dem Datenbankserver nicht gelöscht werden: %2</source>
        <translation>L'année de décompte %1 ne peut pas être supprimée sur le serveur de base de données : %2</translation>
    </message>
    <message>
        <source>es ist an einem anderen Arbeitsplatz geöffnet</source>
        <translation>elle est ouverte sur un autre poste de travail</translation>
    </message>
</context>
<context>
    <name>YearSession</name>
    <message>
        <source>Die Arbeitsdatei des Jahres %1 kann nicht gesichert werden: %2

Das Jahr %3 wird nicht geöffnet, damit nichts verloren geht.</source>
        <translation>Le fichier de travail de l'année %1 ne peut pas être sauvegardé : %2

L'année %3 n'est pas ouverte, afin que rien ne soit perdu.</translation>
    </message>
    <message>
        <source>Die Datenbank des Jahres %1 kann nicht in die Arbeitsdatei kopiert werden: %2</source>
        <translation>La base de données de l'année %1 ne peut pas être copiée dans le fichier de travail : %2</translation>
    </message>
    <message>
        <source>Die Sitzung des Jahres %1 kann nicht vermerkt werden: %2</source>
        <translation>La session de l'année %1 ne peut pas être enregistrée : %2</translation>
    </message>
    <message>
        <source>Die Arbeitsdatei kann nicht in den Ordner des Jahres %1 gesichert werden: %2

Sie bleibt erhalten und wird beim nächsten Start gesichert.</source>
        <translation>Le fichier de travail ne peut pas être sauvegardé dans le dossier de l'année %1 : %2

Il est conservé et sera sauvegardé au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>lp::ContactPanel</name>
    <message>
        <source>Ihr Name*</source>
        <translation>Votre nom*</translation>
    </message>
    <message>
        <source>Ihre E-Mail*</source>
        <translation>Votre e-mail*</translation>
    </message>
    <message>
        <source>Ihr Ort*</source>
        <translation>Votre localité*</translation>
    </message>
    <message>
        <source>Ihre Nachricht*</source>
        <translation>Votre message*</translation>
    </message>
    <message>
        <source>Wird gesendet...</source>
        <translation>Envoi en cours...</translation>
    </message>
    <message>
        <source>Senden</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Bitte Namen eingeben!</source>
        <translation>Veuillez saisir le nom!</translation>
    </message>
    <message>
        <source>Bitte E-Mail eingeben!</source>
        <translation>Veuillez saisir l'e-mail!</translation>
    </message>
    <message>
        <source>Bitte Ort eingeben!</source>
        <translation>Veuillez saisir la localité!</translation>
    </message>
    <message>
        <source>Bitte Nachricht eingeben!</source>
        <translation>Veuillez saisir le message!</translation>
    </message>
    <message>
        <source>"Ihre E-Mail"</source>
        <translation>"Votre e-mail"</translation>
    </message>
    <message>
        <source>Die Nachricht konnte nicht gesendet werden, bitte später nochmals versuchen.</source>
        <translation>Le message n'a pas pu être envoyé, veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Ihre Nachricht wurde gesendet. Wir werden uns so schnell wie möglich bei Ihnen melden!</source>
        <translation>Votre message a été envoyé. Nous vous contacterons dans les plus brefs délais!</translation>
    </message>
</context>
<context>
    <name>lp::DBEdit</name>
    <message>
        <source>'%1' ist kein gültiger Wert.</source>
        <translation>'%1' n'est pas une valeur valable.</translation>
    </message>
</context>
<context>
    <name>lp::Dataset</name>
    <message>
        <source>Keine SQL-Anweisung für %1</source>
        <translation>Pas d'instruction SQL pour %1</translation>
    </message>
    <message>
        <source>Datenmenge kann nicht gespeichert werden (keine Tabelle)</source>
        <translation>Les données ne peuvent pas être enregistrées (pas de table)</translation>
    </message>
    <message>
        <source>Tabelle %1 hat keinen Primärschlüssel</source>
        <translation>La table %1 n'a pas de clé primaire</translation>
    </message>
    <message>
        <source>%1: Zeile %2 geändert oder gelöscht</source>
        <translation>%1 : ligne %2 modifiée ou supprimée</translation>
    </message>
    <message>
        <source>Datensatz kann nicht gelöscht werden (kein Schlüssel)</source>
        <translation>L'enregistrement ne peut pas être supprimé (pas de clé)</translation>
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
        <source>'%1' ist kein gültiger Wert.</source>
        <translation>'%1' n'est pas une valeur valable.</translation>
    </message>
</context>
<context>
    <name>lp::EmployerPanel</name>
    <message>
        <source>Arbeitgeber</source>
        <translation>Employeur</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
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
        <translation>J'accepte</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>lp::TAbrInfoForm</name>
    <message>
        <source>Info zu dieser Abrechnung bearbeiten</source>
        <translation>Modifier l'info de ce décompte</translation>
    </message>
    <message>
        <source>Info zu diesem Lohnausweis bearbeiten</source>
        <translation>Modifier l'info de ce certificat de salaire</translation>
    </message>
    <message>
        <source>Mitarbeiter Info übernehmen</source>
        <translation>Reprendre l'info de l'employé</translation>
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
        <source>Fehler in der Verarbeitung von Infos, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des infos, les données sont annulées !</translation>
    </message>
    <message>
        <source>Diese Informationen sind nicht gespeichert, Speichern?</source>
        <translation>Ces informations ne sont pas enregistrées, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TAuswertungForm</name>
    <message>
        <source>Lohnauswertungen</source>
        <translation>Évaluations des salaires</translation>
    </message>
    <message>
        <source>BEZEICHNUNG</source>
        <translation>DÉSIGNATION</translation>
    </message>
    <message>
        <source>JAHR</source>
        <translation>ANNÉE</translation>
    </message>
    <message>
        <source>Mitarbeiter-Total </source>
        <translation>Total employé </translation>
    </message>
    <message>
        <source>Firmen-Total       </source>
        <translation>Total entreprise   </translation>
    </message>
    <message>
        <source>Lohnausweis      </source>
        <translation>Certificat de salaire </translation>
    </message>
    <message>
        <source>Jahresmeldungen</source>
        <translation>Déclarations annuelles</translation>
    </message>
    <message>
        <source>Lohnjournal</source>
        <translation>Journal des salaires</translation>
    </message>
    <message>
        <source>✔ abgeschlossen
● offen</source>
        <translation>✔ clôturé
● ouvert</translation>
    </message>
    <message>
        <source>Keine Daten zum Auswerten vorhanden!</source>
        <translation>Aucune donnée à évaluer !</translation>
    </message>
</context>
<context>
    <name>lp::TBackupForm</name>
    <message>
        <source>Datensicherung</source>
        <translation>Sauvegarde des données</translation>
    </message>
    <message>
        <source>Mit Hilfe dieser Funktion erstellen Sie eine Sicherungskopie aller Abrechnungsjahre.</source>
        <translation>Cette fonction vous permet de créer une copie de sauvegarde de toutes les années de décompte.</translation>
    </message>
    <message>
        <source>Die Sicherungskopie wird in ein Zip-Archiv komprimiert.</source>
        <translation>La copie de sauvegarde est comprimée dans une archive zip.</translation>
    </message>
    <message>
        <source>Bitte bestimmen Sie das Verzeichnis, in welchem die Sicherungskopie angelegt werden soll:</source>
        <translation>Veuillez choisir le répertoire dans lequel la copie de sauvegarde doit être créée:</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Explorer öffnen</source>
        <translation>Ouvrir l'explorateur</translation>
    </message>
    <message>
        <source>Sichern</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Datensicherung starten</source>
        <translation>Lancer la sauvegarde</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Bitte bestimmen Sie, in welchem Verzeichnis die Sicherungskopie angelegt werden soll:</source>
        <translation>Veuillez choisir dans quel répertoire la copie de sauvegarde doit être créée:</translation>
    </message>
    <message>
        <source>Die Datensicherung ist fehlgeschlagen: </source>
        <translation>La sauvegarde a échoué: </translation>
    </message>
    <message>
        <source>Die Datensicherung </source>
        <translation>La sauvegarde </translation>
    </message>
    <message>
        <source> wurde erstellt.</source>
        <translation> a été créée.</translation>
    </message>
    <message>
        <source>

Nicht gesichert (Verknüpfungen oder Sonderdateien): </source>
        <translation>

Non sauvegardé (liens ou fichiers spéciaux): </translation>
    </message>
    <message>
        <source>

Nicht gesichert (nicht auf dem Datenbankserver): </source>
        <translation>

Non sauvegardé (pas sur le serveur de base de données): </translation>
    </message>
    <message>
        <source>

Nicht gesichert (nicht lesbar): Jahr </source>
        <translation>

Non sauvegardé (illisible): année </translation>
    </message>
    <message>
        <source>; Jahr </source>
        <translation>; année </translation>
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
        <translation>Ouvrir l'explorateur</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ohne Nachkomma-Stellen kann nicht gespeichert werden!</source>
        <translation>Impossible d'enregistrer sans décimales !</translation>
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
    <message>
        <source>Sprache gespeichert! Sie gilt ab dem nächsten Start.</source>
        <translation>Langue enregistrée ! Elle s'applique dès le prochain démarrage.</translation>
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
        <translation>L'année de décompte doit être saisie !</translation>
    </message>
    <message>
        <source>Abrechnungsjahr muss eine vierstellige Jahreszahl sein!</source>
        <translation>L'année de décompte doit comporter quatre chiffres !</translation>
    </message>
    <message>
        <source>Diesen Abrechnungsjahr wirklich löschen?</source>
        <translation>Vraiment supprimer cette année de décompte ?</translation>
    </message>
    <message>
        <source>Dieses Jahr ist nicht gespeichert, Speichern?</source>
        <translation>Cette année n'est pas enregistrée, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TDMClients</name>
    <message>
        <source>Fehler in der Verarbeitung Clientdaten, Daten werden rückgängig gemacht!</source>
        <translation>Erreur de traitement des données client, les données sont annulées !</translation>
    </message>
    <message>
        <source>Das Skript "%1" fehlt im Programmverzeichnis.</source>
        <translation>Le script "%1" manque dans le répertoire du programme.</translation>
    </message>
    <message>
        <source>Die Benutzerverwaltung ist nicht erreichbar, bitte versuchen Sie es später noch einmal.

</source>
        <translation>La gestion des utilisateurs n'est pas accessible, veuillez réessayer plus tard.

</translation>
    </message>
    <message>
        <source>Eine Anmeldung mit diesen Daten ist nicht mehr möglich, das Programm wird beendet!</source>
        <translation>Une connexion avec ces données n'est plus possible, le programme se termine !</translation>
    </message>
    <message>
        <source>Bei der Firma ist der Verantwortliche der Lohnverwaltung nicht definiert!</source>
        <translation>Le responsable de la gestion des salaires n'est pas défini pour l'entreprise !</translation>
    </message>
    <message>
        <source>Nachricht von </source>
        <translation>Message de </translation>
    </message>
    <message>
        <source>Guten Tag </source>
        <translation>Bonjour </translation>
    </message>
    <message>
        <source>Ihr neues Passwort lautet:</source>
        <translation>Votre nouveau mot de passe est :</translation>
    </message>
    <message>
        <source>Bitte erstellen Sie umgehend ein neues Passwort!</source>
        <translation>Veuillez créer immédiatement un nouveau mot de passe !</translation>
    </message>
    <message>
        <source>Das Tavo-Team</source>
        <translation>L'équipe Tavo</translation>
    </message>
    <message>
        <source>Wird gesendet...</source>
        <translation>Envoi en cours...</translation>
    </message>
    <message>
        <source>Bitte überprüfen Sie Ihren Posteingang! Diese Nachricht ging an die E-Mail Adresse des Verantwortlichen der Lohnverwaltung!</source>
        <translation>Veuillez vérifier votre boîte de réception ! Ce message a été envoyé à l'adresse e-mail du responsable de la gestion des salaires !</translation>
    </message>
    <message>
        <source>Die Nachricht mit dem neuen Passwort konnte nicht gesendet werden, das bisherige Passwort bleibt gültig.</source>
        <translation>Le message avec le nouveau mot de passe n'a pas pu être envoyé, l'ancien mot de passe reste valable.</translation>
    </message>
    <message>
        <source>Das Programm wird beendet!</source>
        <translation>Le programme se termine !</translation>
    </message>
    <message>
        <source>Die Anmeldung kann auf Grund eines falschen Passwortes nicht abgeschlossen werden!</source>
        <translation>La connexion ne peut pas aboutir en raison d'un mot de passe erroné !</translation>
    </message>
</context>
<context>
    <name>lp::TDatenRestoreForm</name>
    <message>
        <source>Fehler in der Verarbeitung Monatsfreigabe, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors de la validation du mois, les données sont rétablies!</translation>
    </message>
    <message>
        <source>Abgeschlossene Lohnabrechnungen</source>
        <translation>Décomptes de salaire clôturés</translation>
    </message>
    <message>
        <source>Wählen Sie den Monat aus, der freigegeben werden soll!</source>
        <translation>Choisissez le mois à valider!</translation>
    </message>
    <message>
        <source>Freigeben</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Verlassen</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>In diesem Monat wurden keine Lohnabrechnungen gemacht, keine Freigabe möglich!</source>
        <translation>Aucun décompte de salaire n'a été établi ce mois-ci, validation impossible!</translation>
    </message>
    <message>
        <source>Die Monatsabrechnung %1 von %2 ist bereits im abgeschlossenen Zahlungsauftrag vom %3 bezahlt. Trotzdem freigeben?</source>
        <translation>Le décompte mensuel %1 de %2 est déjà payé dans l'ordre de paiement clôturé du %3. Valider quand même?</translation>
    </message>
</context>
<context>
    <name>lp::TDownlaodForm</name>
    <message>
        <source>Neue Version </source>
        <translation>La nouvelle version </translation>
    </message>
    <message>
        <source> ist vorhanden. </source>
        <translation> est disponible. </translation>
    </message>
    <message>
        <source>Kein Update-Server eingestellt</source>
        <translation>Aucun serveur de mise à jour n'est configuré</translation>
    </message>
    <message>
        <source>Ob ein Programm-Update vorhanden ist, ist zur Zeit nicht möglich!</source>
        <translation>Impossible de vérifier pour le moment si une mise à jour du programme est disponible!</translation>
    </message>
    <message>
        <source>Neues Update ist vorhanden, installieren?</source>
        <translation>Une nouvelle mise à jour est disponible, l'installer?</translation>
    </message>
    <message>
        <source>Aktuelle Version: </source>
        <translation>Version actuelle: </translation>
    </message>
    <message>
        <source> | Neue Update Version: </source>
        <translation> | Nouvelle version de mise à jour: </translation>
    </message>
    <message>
        <source>Diese Version: </source>
        <translation>Cette version: </translation>
    </message>
    <message>
        <source> wird aktualisiert!</source>
        <translation> est mise à jour!</translation>
    </message>
    <message>
        <source>Tavo-Download Service</source>
        <translation>Tavo - Service de téléchargement</translation>
    </message>
    <message>
        <source>Marolind-Update Service</source>
        <translation>Marolind - Service de mise à jour</translation>
    </message>
    <message>
        <source>Download Starten</source>
        <translation>Lancer le téléchargement</translation>
    </message>
    <message>
        <source>Download ist gestartet, bitte warten...</source>
        <translation>Le téléchargement a commencé, veuillez patienter...</translation>
    </message>
    <message>
        <source>Download abgeschlossen!</source>
        <translation>Téléchargement terminé!</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht ersetzt werden.</source>
        <translation>Le fichier %1 ne peut pas être remplacé.</translation>
    </message>
    <message>
        <source>Möchten Sie die neue Version installieren?</source>
        <translation>Voulez-vous installer la nouvelle version?</translation>
    </message>
    <message>
        <source>Das Update ist nicht vom Hersteller signiert und wird nicht installiert.</source>
        <translation>La mise à jour n'est pas signée par le fabricant et ne sera pas installée.</translation>
    </message>
    <message>
        <source>Das Lohnprogramm ist als Paket installiert; Updates kommen über die Paketverwaltung des Systems.</source>
        <translation>Le programme de salaires est installé en tant que paquet; les mises à jour passent par le gestionnaire de paquets du système.</translation>
    </message>
</context>
<context>
    <name>lp::TEditUserForm</name>
    <message>
        <source>   Benutzer oder Passwort ändern</source>
        <translation>   Modifier l'utilisateur ou le mot de passe</translation>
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
        <translation>Nom d'utilisateur :</translation>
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
        <translation>La connexion ne peut pas aboutir en raison d'un mot de passe erroné !</translation>
    </message>
    <message>
        <source>Bitte geben Sie nun das neue Kennwort ein!</source>
        <translation>Veuillez maintenant saisir le nouveau mot de passe !</translation>
    </message>
    <message>
        <source>Benutzer-Name braucht einen Eintrag!</source>
        <translation>Le nom d'utilisateur doit être saisi !</translation>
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
        <translation>En cas de problème pour modifier le mot de passe, adressez-vous à l'éditeur du logiciel !</translation>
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
        <translation>Choisissez le thème de l'aide...</translation>
    </message>
    <message>
        <source>Die Hilfe-Datei "%1" kann nicht gelesen werden.</source>
        <translation>Le fichier d'aide "%1" ne peut pas être lu.</translation>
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
    <name>lp::TJahresmeldungenForm</name>
    <message>
        <source>Jahresmeldungen</source>
        <translation>Déclarations annuelles</translation>
    </message>
    <message>
        <source>Jahresmeldungen </source>
        <translation>Déclarations annuelles </translation>
    </message>
    <message>
        <source>AHV-Lohnbescheinigung</source>
        <translation>Attestation des salaires AVS</translation>
    </message>
    <message>
        <source>UVG-Lohnsummen</source>
        <translation>Sommes des salaires LAA</translation>
    </message>
    <message>
        <source>Quellensteuer</source>
        <translation>Impôt à la source</translation>
    </message>
    <message>
        <source>AHV-Abrechnung</source>
        <translation>Décompte AVS</translation>
    </message>
    <message>
        <source>Abrechnung je Kanton</source>
        <translation>Décompte par canton</translation>
    </message>
    <message>
        <source>Quellensteuer-Abrechnung für</source>
        <translation>Décompte de l'impôt à la source pour</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Prüfungen</source>
        <translation>Contrôles</translation>
    </message>
    <message>
        <source>Akontozahlungen AHV-Ausgleichskasse</source>
        <translation>Acomptes caisse de compensation AVS</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Akonto erfassen</source>
        <translation>Saisir l'acompte</translation>
    </message>
    <message>
        <source>Akonto löschen</source>
        <translation>Supprimer l'acompte</translation>
    </message>
    <message>
        <source>Bitte einen Betrag grösser als 0 eingeben!</source>
        <translation>Veuillez saisir un montant supérieur à 0 !</translation>
    </message>
    <message>
        <source>Bitte eine Akontozahlung auswählen!</source>
        <translation>Veuillez choisir un acompte !</translation>
    </message>
    <message>
        <source>Die Datei "%1" konnte nicht geschrieben werden: %2</source>
        <translation>Le fichier "%1" n'a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Die Datei "%1" wurde gespeichert.</source>
        <translation>Le fichier "%1" a été enregistré.</translation>
    </message>
</context>
<context>
    <name>lp::TKontierungForm</name>
    <message>
        <source>Kontierung</source>
        <translation>Imputation comptable</translation>
    </message>
    <message>
        <source>Ein positiver Betrag wird im Soll des Kontos und im Haben des Gegenkontos gebucht, ein negativer umgekehrt.</source>
        <translation>Un montant positif est comptabilisé au débit du compte et au crédit de la contrepartie, un montant négatif à l'inverse.</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Gegenkonto</source>
        <translation>Contrepartie</translation>
    </message>
    <message>
        <source>Bitte für "%1" Konto und Gegenkonto als Kontonummer (nur Ziffern) eingeben!</source>
        <translation>Veuillez saisir pour "%1" le compte et la contrepartie comme numéros de compte (chiffres uniquement) !</translation>
    </message>
</context>
<context>
    <name>lp::TLaVorPrt</name>
    <message>
        <source>Lohnausweis zum Drucken vorbereiten</source>
        <translation>Préparer l'impression du certificat de salaire</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Lohnart</source>
        <translation>Genre de salaire</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ziffer</source>
        <translation>Chiffre</translation>
    </message>
    <message>
        <source>&lt;b&gt;Lohnart&lt;/b&gt;</source>
        <translation>&lt;b&gt;Genre de salaire&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Ziffer im Lohnausweis&lt;/b&gt;</source>
        <translation>&lt;b&gt;Chiffre du certificat de salaire&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Ziffer Standard   </source>
        <translation>Chiffres standard </translation>
    </message>
    <message>
        <source>LA Bemerkungen</source>
        <translation>Observations CS</translation>
    </message>
    <message>
        <source>Lohnausweis       </source>
        <translation>Certificat de salaire </translation>
    </message>
    <message>
        <source>"%1" ist ein Abzug. In Ziffer 13 gehören nur Spesen, die der Arbeitgeber vergütet hat; der Abzug erscheint dort als negative Spesenvergütung. Für Abzüge nach dem Nettolohn ist "keine" die richtige Wahl.</source>
        <translation>"%1" est une déduction. Le chiffre 13 ne contient que les frais remboursés par l'employeur ; la déduction y apparaît comme un remboursement de frais négatif. Pour les déductions après le salaire net, "aucun" est le bon choix.</translation>
    </message>
    <message>
        <source>Alle Ziffern wieder auf den Standard zurücksetzen?</source>
        <translation>Remettre tous les chiffres au standard ?</translation>
    </message>
    <message>
        <source>Keine Daten vorhanden!</source>
        <translation>Aucune donnée disponible !</translation>
    </message>
</context>
<context>
    <name>lp::TLohnAbzugForm</name>
    <message>
        <source>Lohnabzüge/Lohnzulagen in Prozent oder Betrag</source>
        <translation>Déductions/suppléments de salaire en pour-cent ou en montant</translation>
    </message>
    <message>
        <source>Lohnart</source>
        <translation>Genre de salaire</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Ansatz %</source>
        <translation>Taux %</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>AHVPflicht</source>
        <translation>Soumis AVS</translation>
    </message>
    <message>
        <source>UVGPflicht</source>
        <translation>Soumis LAA</translation>
    </message>
    <message>
        <source>Favoriten</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Bearbeiten   </source>
        <translation>Modifier   </translation>
    </message>
    <message>
        <source>Original-Text herstellen </source>
        <translation>Rétablir le texte d'origine </translation>
    </message>
    <message>
        <source>Übernehmen in die  Vorlage</source>
        <translation>Reprendre dans le  modèle</translation>
    </message>
    <message>
        <source>Quellensteuertarife</source>
        <translation>Barèmes de l'impôt à la source</translation>
    </message>
    <message>
        <source> NBUV %</source>
        <translation> AANP %</translation>
    </message>
    <message>
        <source> KTG %</source>
        <translation> IJM %</translation>
    </message>
    <message>
        <source>Aktuelle Abzüge Frauen</source>
        <translation>Déductions actuelles femmes</translation>
    </message>
    <message>
        <source>Aktuelle Abzüge Männer</source>
        <translation>Déductions actuelles hommes</translation>
    </message>
    <message>
        <source>Höchstlohn pro Jahr</source>
        <translation>Salaire maximal par année</translation>
    </message>
    <message>
        <source>ALV und UVG, je Jahr festgelegt</source>
        <translation>AC et LAA, fixés pour chaque année</translation>
    </message>
    <message>
        <source> ALV CHF</source>
        <translation> AC CHF</translation>
    </message>
    <message>
        <source> UVG CHF</source>
        <translation> LAA CHF</translation>
    </message>
    <message>
        <source>Arbeitgeberbeiträge</source>
        <translation>Cotisations de l'employeur</translation>
    </message>
    <message>
        <source> × Abzug</source>
        <translation> × déduction</translation>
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
        <source>    In der Datenbank befinden sich nun %1 Datensätze.</source>
        <translation>    La base de données contient maintenant %1 enregistrements.</translation>
    </message>
    <message>
        <source>Doppelte Datensätze!</source>
        <translation>Enregistrements en double !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung von Vorlagen, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des modèles, les données sont annulées !</translation>
    </message>
    <message>
        <source>NBUV braucht einen Eintrag!</source>
        <translation>L'AANP doit être saisie !</translation>
    </message>
    <message>
        <source>KTG braucht einen Eintrag!</source>
        <translation>L'IJM doit être saisie !</translation>
    </message>
    <message>
        <source>Der Höchstlohn muss grösser als 0 sein!</source>
        <translation>Le salaire maximal doit être supérieur à 0 !</translation>
    </message>
    <message>
        <source>Die Arbeitgeberbeiträge dürfen nicht negativ sein!</source>
        <translation>Les cotisations de l'employeur ne peuvent pas être négatives !</translation>
    </message>
    <message>
        <source>Abzüge und Höchstlöhne gespeichert.</source>
        <translation>Déductions et salaires maximaux enregistrés.</translation>
    </message>
    <message>
        <source>Die geänderten Abzüge und Höchstlöhne verwerfen?</source>
        <translation>Abandonner les déductions et salaires maximaux modifiés ?</translation>
    </message>
</context>
<context>
    <name>lp::TLohnAbzugMut</name>
    <message>
        <source> LOHNART</source>
        <translation> GENRE DE SALAIRE</translation>
    </message>
    <message>
        <source> ANSATZ %</source>
        <translation> TAUX %</translation>
    </message>
    <message>
        <source> BETRAG</source>
        <translation> MONTANT</translation>
    </message>
    <message>
        <source> ART</source>
        <translation> GENRE</translation>
    </message>
    <message>
        <source> BEMERKUNGEN</source>
        <translation> REMARQUES</translation>
    </message>
    <message>
        <source>markieren</source>
        <translation>marquer</translation>
    </message>
    <message>
        <source> Favoriten</source>
        <translation> Favoris</translation>
    </message>
    <message>
        <source>Die Eingabe ist hier inaktiv</source>
        <translation>La saisie est inactive ici</translation>
    </message>
    <message>
        <source>LOHNART braucht einen Eintrag!</source>
        <translation>GENRE DE SALAIRE doit être saisi !</translation>
    </message>
    <message>
        <source>Dieser Abzug/Zulage ist nicht gespeichert, Speichern?</source>
        <translation>Cette déduction/ce supplément n'est pas enregistré(e), enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TLohnDetailForm</name>
    <message>
        <source>Firma: </source>
        <translation>Entreprise : </translation>
    </message>
    <message>
        <source> Mitarbeiter/in:</source>
        <translation> Employé(e) :</translation>
    </message>
    <message>
        <source>Aktive Abrechnung</source>
        <translation>Décompte actif</translation>
    </message>
    <message>
        <source>Schnelländerung</source>
        <translation>Modification rapide</translation>
    </message>
    <message>
        <source>  Monatsabrechnungen  </source>
        <translation>  Décomptes mensuels  </translation>
    </message>
    <message>
        <source>  Stundenverwaltung    </source>
        <translation>  Gestion des heures    </translation>
    </message>
    <message>
        <source>  Zulagen/Abzüge          </source>
        <translation>  Allocations/Déductions          </translation>
    </message>
    <message>
        <source>  Drucken vorbereiten  </source>
        <translation>  Préparer l'impression  </translation>
    </message>
    <message>
        <source>Aktive Abrechnung: </source>
        <translation>Décompte actif : </translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Monatslohn</source>
        <translation>Salaire mensuel</translation>
    </message>
    <message>
        <source>St</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Freigrenze</source>
        <translation>Franchise</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Abrechnung</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Info Abrechnung</source>
        <translation>Info décompte</translation>
    </message>
    <message>
        <source>  Freigrenze Rentner aktiv/deaktiv</source>
        <translation>  Franchise rentier activée/désactivée</translation>
    </message>
    <message>
        <source>Bruttolohn</source>
        <translation>Salaire brut</translation>
    </message>
    <message>
        <source>Nettolohn</source>
        <translation>Salaire net</translation>
    </message>
    <message>
        <source>Auszahlung</source>
        <translation>Versement</translation>
    </message>
    <message>
        <source>Übersicht Zulagen/Abzüge</source>
        <translation>Aperçu allocations/déductions</translation>
    </message>
    <message>
        <source>Übersicht Stunden</source>
        <translation>Aperçu des heures</translation>
    </message>
    <message>
        <source>Übersicht Zuschläge + Ferienenschädigung/+ Anteil 13. Monatslohn/+ Feiertagsentschädigung</source>
        <translation>Aperçu suppléments + indemnité de vacances/+ part du 13e salaire/+ indemnité de jours fériés</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Löschen           </source>
        <translation>Supprimer           </translation>
    </message>
    <message>
        <source>Stunden aus Zeiterfassung  </source>
        <translation>Heures de la saisie du temps  </translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Lohn-Zuschläge bearbeiten</source>
        <translation>Modifier les suppléments</translation>
    </message>
    <message>
        <source>Lohnabzüge/Lohnzulagen in Prozent oder Betrag</source>
        <translation>Déductions/allocations en pour cent ou en montant</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Lohnart</source>
        <translation>Genre de salaire</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ansatz %</source>
        <translation>Taux %</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>BEMERKUNGEN</source>
        <translation>REMARQUES</translation>
    </message>
    <message>
        <source>Lohnberechnung gemäss Lohnabzüge oder Lohnzulagen</source>
        <translation>Calcul du salaire selon déductions ou allocations</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>Abrechnung neu durchrechnen</source>
        <translation>Recalculer le décompte</translation>
    </message>
    <message>
        <source>Keine weiteren Monate zum Berechnen vorhanden!</source>
        <translation>Plus aucun mois à calculer !</translation>
    </message>
    <message>
        <source>Dieser Mitarbeiter wurde neu in diesem Jahr in die Lohnliste aufgenommen! Möglicherweise werden nicht alle Monate angezeigt.</source>
        <translation>Cet employé a été ajouté à la liste des salaires cette année ! Il se peut que tous les mois ne soient pas affichés.</translation>
    </message>
    <message>
        <source>Monat kann nicht gelöscht werden, ist bereits abgeschlossen!</source>
        <translation>Le mois ne peut pas être supprimé, il est déjà clôturé !</translation>
    </message>
    <message>
        <source>Möchten Sie diese Monatsabrechnung wirklich löschen?</source>
        <translation>Voulez-vous vraiment supprimer ce décompte mensuel ?</translation>
    </message>
    <message>
        <source>Keine aktiven Abrechnungen vorhanden!</source>
        <translation>Aucun décompte actif !</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen können nicht eingefügt werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible d'insérer des déductions/allocations, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Bitte zuerst eine Monatsabrechnung erstellen!</source>
        <translation>Veuillez d'abord créer un décompte mensuel !</translation>
    </message>
    <message>
        <source>Doppelte Datensätze nicht erlaubt!</source>
        <translation>Doublons non autorisés !</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen können nicht gelöscht werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible de supprimer des déductions/allocations, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Abzüge/Zulagen können nicht bearbeitet werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible de modifier des déductions/allocations, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Diese Monatsabrechnung wurde mit Monatslohn abgerechnet, Stundeneintrag nicht möglich!</source>
        <translation>Ce décompte mensuel est établi au salaire mensuel, saisie d'heures impossible !</translation>
    </message>
    <message>
        <source>Stunden braucht einen Wert!</source>
        <translation>Les heures nécessitent une valeur !</translation>
    </message>
    <message>
        <source>Stunden können nicht eingefügt werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible d'insérer des heures, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>'%1' ist kein gültiger Wert.</source>
        <translation>'%1' n'est pas une valeur valable.</translation>
    </message>
    <message>
        <source>Diese Monatsabrechnung wurde mit Monatslohn abgerechnet, Löschen nicht möglich!</source>
        <translation>Ce décompte mensuel est établi au salaire mensuel, suppression impossible !</translation>
    </message>
    <message>
        <source>Stunden können nicht gelöscht werden, Monat bereits abgeschlossen!</source>
        <translation>Impossible de supprimer des heures, mois déjà clôturé !</translation>
    </message>
    <message>
        <source>Diese Monatsabrechnung wurde mit Monatslohn abgerechnet, Stunden aus Zeiterfassung nicht möglich!</source>
        <translation>Ce décompte mensuel est établi au salaire mensuel, heures de la saisie du temps impossibles !</translation>
    </message>
    <message>
        <source>Keine Stunden in der Zeiterfassung!</source>
        <translation>Aucune heure dans la saisie du temps !</translation>
    </message>
    <message>
        <source>Die Stunden der Zeiterfassung (%1) sind in dieser Abrechnung bereits eingefügt. Durch die aktuellen Stunden der Zeiterfassung (%2) ersetzen?</source>
        <translation>Les heures de la saisie du temps (%1) sont déjà insérées dans ce décompte. Les remplacer par les heures actuelles de la saisie du temps (%2) ?</translation>
    </message>
    <message>
        <source>Alle Stunden der Zeiterfassung wurden eingefügt!</source>
        <translation>Toutes les heures de la saisie du temps ont été insérées !</translation>
    </message>
    <message>
        <source>Diese Monatsabrechnung wurde mit Monatslohn abgerechnet, Zuschläge nicht möglich!</source>
        <translation>Ce décompte mensuel est établi au salaire mensuel, suppléments impossibles !</translation>
    </message>
</context>
<context>
    <name>lp::TLohnForm</name>
    <message>
        <source>Lohnverwaltung/Angestellte</source>
        <translation>Gestion des salaires/Employés</translation>
    </message>
    <message>
        <source>ANSTELLUNG</source>
        <translation>EMPLOI</translation>
    </message>
    <message>
        <source>BEZEICHNUNG</source>
        <translation>DÉSIGNATION</translation>
    </message>
    <message>
        <source>ABRECHNUNG</source>
        <translation>DÉCOMPTE</translation>
    </message>
    <message>
        <source>LOHN</source>
        <translation>SALAIRE</translation>
    </message>
    <message>
        <source>STDLOHN</source>
        <translation>SAL. HOR.</translation>
    </message>
    <message>
        <source>JAHR</source>
        <translation>ANNÉE</translation>
    </message>
    <message>
        <source>Mitarbeiter hinzufügen</source>
        <translation>Ajouter un employé</translation>
    </message>
    <message>
        <source>Bearbeiten  </source>
        <translation>Modifier  </translation>
    </message>
    <message>
        <source>Löschen      </source>
        <translation>Supprimer      </translation>
    </message>
    <message>
        <source>Drucken     </source>
        <translation>Imprimer     </translation>
    </message>
    <message>
        <source>Monatsabrechnungen freigeben</source>
        <translation>Valider les décomptes mensuels</translation>
    </message>
    <message>
        <source>Übernehmen für Abrechnungen</source>
        <translation>Reprendre pour les décomptes</translation>
    </message>
    <message>
        <source>    In der Datenbank befinden sich nun %1 Datensätze.</source>
        <translation>    La base de données contient maintenant %1 enregistrements.</translation>
    </message>
    <message>
        <source>Die Lohnverwaltung ist noch leer, gehen Sie zu + Mitabeiter hinzufügen!</source>
        <translation>La gestion des salaires est encore vide, allez à + Ajouter un employé !</translation>
    </message>
    <message>
        <source>In der Lohnverwaltung ist der Ferienanspruch nicht definiert, bearbeiten!</source>
        <translation>Le droit aux vacances n'est pas défini dans la gestion des salaires, veuillez le modifier !</translation>
    </message>
    <message>
        <source>In der Lohnverwaltung ist der Abrechnung nicht definiert, bearbeiten!</source>
        <translation>Le décompte n'est pas défini dans la gestion des salaires, veuillez le modifier !</translation>
    </message>
    <message>
        <source>In der Lohnverwaltung ist der Stundenansatz nicht definiert, bearbeiten!</source>
        <translation>Le taux horaire n'est pas défini dans la gestion des salaires, veuillez le modifier !</translation>
    </message>
    <message>
        <source>In der Lohnverwaltung ist der Lohneinheit nicht definiert, bearbeiten!</source>
        <translation>L'unité de salaire n'est pas définie dans la gestion des salaires, veuillez la modifier !</translation>
    </message>
    <message>
        <source>Löschen nicht möglich, Lohndaten vorhanden!</source>
        <translation>Suppression impossible, des données salariales existent !</translation>
    </message>
    <message>
        <source>Diesen Datensatz wirklich löschen?</source>
        <translation>Voulez-vous vraiment supprimer cet enregistrement ?</translation>
    </message>
    <message>
        <source>Fehler, Daten werden rückgängig gemacht!</source>
        <translation>Erreur, les données sont annulées !</translation>
    </message>
</context>
<context>
    <name>lp::TLohnFormMut</name>
    <message>
        <source>Angestellter bearbeiten</source>
        <translation>Modifier l'employé</translation>
    </message>
    <message>
        <source>Anschrift</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source> AHV-Nr</source>
        <translation> N° AVS</translation>
    </message>
    <message>
        <source> Anschrift</source>
        <translation> Titre</translation>
    </message>
    <message>
        <source> Name 1</source>
        <translation> Nom 1</translation>
    </message>
    <message>
        <source> Name 2</source>
        <translation> Nom 2</translation>
    </message>
    <message>
        <source> Postfach</source>
        <translation> Case postale</translation>
    </message>
    <message>
        <source> Strasse</source>
        <translation> Rue</translation>
    </message>
    <message>
        <source> Nr.</source>
        <translation> N°</translation>
    </message>
    <message>
        <source> Plz</source>
        <translation> NPA</translation>
    </message>
    <message>
        <source> Ortschaft</source>
        <translation> Localité</translation>
    </message>
    <message>
        <source>Übersicht Abrechnung/Arbeitszeit/Stundenansatz</source>
        <translation>Aperçu décompte/temps de travail/taux horaire</translation>
    </message>
    <message>
        <source>Wählen Sie die Abrechnung</source>
        <translation>Choisissez le décompte</translation>
    </message>
    <message>
        <source>Monatslohn in CHF</source>
        <translation>Salaire mensuel en CHF</translation>
    </message>
    <message>
        <source>Arbeitsstunden pro Tag</source>
        <translation>Heures de travail par jour</translation>
    </message>
    <message>
        <source>Stundenansatz ohne Zuschläge</source>
        <translation>Taux horaire sans suppléments</translation>
    </message>
    <message>
        <source>Übersicht Ferien/Überstunden</source>
        <translation>Aperçu vacances/heures supplémentaires</translation>
    </message>
    <message>
        <source>Ferienanspruch pro Jahr</source>
        <translation>Droit aux vacances par année</translation>
    </message>
    <message>
        <source>Ferien Saldo Vorjahr</source>
        <translation>Solde vacances année précédente</translation>
    </message>
    <message>
        <source>Überstunden Saldo Vorjahr</source>
        <translation>Solde heures suppl. année précédente</translation>
    </message>
    <message>
        <source>Rentner-Freibetrag nicht anwenden</source>
        <translation>Ne pas appliquer la franchise pour rentiers</translation>
    </message>
    <message>
        <source>Arbeitgeber</source>
        <translation>Employeur</translation>
    </message>
    <message>
        <source>BVG-Anteil Arbeitgeber fest in CHF (leer: nach Faktor)</source>
        <translation>Part LPP de l'employeur fixe en CHF (vide : selon facteur)</translation>
    </message>
    <message>
        <source>Abrechnung braucht einen Eintrag!</source>
        <translation>Le décompte doit être saisi !</translation>
    </message>
    <message>
        <source>Monats- oder Stundenlohn braucht einen Eintrag!</source>
        <translation>Le salaire mensuel ou horaire doit être saisi !</translation>
    </message>
    <message>
        <source>Arbeitsstunden pro Tag braucht einen Eintrag!</source>
        <translation>Les heures de travail par jour doivent être saisies !</translation>
    </message>
    <message>
        <source>Ferienanspruch pro Jahr braucht einen Eintrag!</source>
        <translation>Le droit aux vacances par année doit être saisi !</translation>
    </message>
    <message>
        <source>Ferien Saldo Vorjahr braucht einen Eintrag, mindestens 0!</source>
        <translation>Le solde vacances de l'année précédente doit être saisi, au moins 0 !</translation>
    </message>
    <message>
        <source>Überstunden Saldo Vorjahr braucht einen Eintrag, mindestens 0!</source>
        <translation>Le solde heures suppl. de l'année précédente doit être saisi, au moins 0 !</translation>
    </message>
    <message>
        <source>Stundenansatz braucht einen Eintrag, mindestens 0!</source>
        <translation>Le taux horaire doit être saisi, au moins 0 !</translation>
    </message>
    <message>
        <source>Dieser Angestellte ist nicht gespeichert, Speichern?</source>
        <translation>Cet employé n'est pas enregistré, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TLohnVorlageMut</name>
    <message>
        <source>Vorlage für Lohnabzüge bearbeiten</source>
        <translation>Modifier le modèle de déductions salariales</translation>
    </message>
    <message>
        <source> LOHNART</source>
        <translation> GENRE DE SALAIRE</translation>
    </message>
    <message>
        <source> ANSATZ %</source>
        <translation> TAUX %</translation>
    </message>
    <message>
        <source> BETRAG</source>
        <translation> MONTANT</translation>
    </message>
    <message>
        <source>LOHNART braucht einen Eintrag!</source>
        <translation>GENRE DE SALAIRE doit être saisi !</translation>
    </message>
    <message>
        <source>Diese Vorlage ist nicht gespeichert, Speichern?</source>
        <translation>Ce modèle n'est pas enregistré, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TLohnjournalForm</name>
    <message>
        <source>Lohnjournal</source>
        <translation>Journal des salaires</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Ganzes Jahr</source>
        <translation>Année entière</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Als CSV speichern</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Buchungen exportieren</source>
        <translation>Exporter les écritures</translation>
    </message>
    <message>
        <source>je Mitarbeiter</source>
        <translation>par employé</translation>
    </message>
    <message>
        <source>Kontierung</source>
        <translation>Imputation comptable</translation>
    </message>
    <message>
        <source>Die Datei "%1" konnte nicht geschrieben werden: %2</source>
        <translation>Le fichier "%1" n'a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Die Datei "%1" wurde gespeichert.</source>
        <translation>Le fichier "%1" a été enregistré.</translation>
    </message>
    <message>
        <source>Die Buchungen wurden nicht geschrieben:
</source>
        <translation>Les écritures n'ont pas été écrites :
</translation>
    </message>
</context>
<context>
    <name>lp::TMandantForm</name>
    <message>
        <source>Firma bearbeiten</source>
        <translation>Modifier l'entreprise</translation>
    </message>
    <message>
        <source> Firmen-Name 1 *</source>
        <translation> Raison sociale 1 *</translation>
    </message>
    <message>
        <source> Firmen-Name 2 *</source>
        <translation> Raison sociale 2 *</translation>
    </message>
    <message>
        <source> Anschrift</source>
        <translation> Titre</translation>
    </message>
    <message>
        <source> Name 1 *</source>
        <translation> Nom 1 *</translation>
    </message>
    <message>
        <source> Name 2</source>
        <translation> Nom 2</translation>
    </message>
    <message>
        <source> Ansprechpartner</source>
        <translation> Personne de contact</translation>
    </message>
    <message>
        <source> Postfach</source>
        <translation> Case postale</translation>
    </message>
    <message>
        <source> Strasse + Nr *</source>
        <translation> Rue + n° *</translation>
    </message>
    <message>
        <source>  Plz/Ortschaft *</source>
        <translation>  NPA/Localité *</translation>
    </message>
    <message>
        <source> Telefon *</source>
        <translation> Téléphone *</translation>
    </message>
    <message>
        <source> Mobil *</source>
        <translation> Mobile *</translation>
    </message>
    <message>
        <source> E-Mail *</source>
        <translation> E-mail *</translation>
    </message>
    <message>
        <source> Webseite</source>
        <translation> Site web</translation>
    </message>
    <message>
        <source> Ust-ID Nr.:</source>
        <translation> N° TVA :</translation>
    </message>
    <message>
        <source>  Hausbank</source>
        <translation>  Banque de l'entreprise</translation>
    </message>
    <message>
        <source> Zahlpflichtiger *</source>
        <translation> Débiteur *</translation>
    </message>
    <message>
        <source> Bank-Name *</source>
        <translation> Nom de la banque *</translation>
    </message>
    <message>
        <source> Bank-KontoNr</source>
        <translation> N° de compte bancaire</translation>
    </message>
    <message>
        <source> IBAN *</source>
        <translation> IBAN *</translation>
    </message>
    <message>
        <source> BIC (Swift) *</source>
        <translation> BIC (Swift) *</translation>
    </message>
    <message>
        <source>Verantwortlicher der Lohnverwaltung</source>
        <translation>Responsable de la gestion des salaires</translation>
    </message>
    <message>
        <source> Name*</source>
        <translation> Nom*</translation>
    </message>
    <message>
        <source>   Info's zu dieser Firma</source>
        <translation>   Infos sur cette entreprise</translation>
    </message>
    <message>
        <source>Bitte geben Sie hier die normale IBAN Ihres Lohnkontos ein, keine QR-IBAN.
Schreiben Sie die IBAN in Gruppen zu vier Zeichen, getrennt durch je ein Leerzeichen, zum Beispiel:

CH93 0076 2011 6238 5295 7

Die Leerzeichen werden benötigt.</source>
        <translation>Veuillez saisir ici l'IBAN normal de votre compte de salaires, pas de QR-IBAN.
Écrivez l'IBAN par groupes de quatre caractères, séparés chacun par un espace, par exemple :

CH93 0076 2011 6238 5295 7

Les espaces sont nécessaires.</translation>
    </message>
    <message>
        <source>Firmen-Name 1 braucht einen Eintrag!</source>
        <translation>La raison sociale 1 doit être saisie !</translation>
    </message>
    <message>
        <source>Firmen-Name 2 braucht einen Eintrag!</source>
        <translation>La raison sociale 2 doit être saisie !</translation>
    </message>
    <message>
        <source>Name 1 braucht einen Eintrag!</source>
        <translation>Le nom 1 doit être saisi !</translation>
    </message>
    <message>
        <source>Ortschaft braucht einen Eintrag!</source>
        <translation>La localité doit être saisie !</translation>
    </message>
    <message>
        <source>Telefon braucht einen Eintrag!</source>
        <translation>Le téléphone doit être saisi !</translation>
    </message>
    <message>
        <source>Mobil braucht einen Eintrag!</source>
        <translation>Le mobile doit être saisi !</translation>
    </message>
    <message>
        <source>E-Mail braucht einen Eintrag!</source>
        <translation>L'e-mail doit être saisi !</translation>
    </message>
    <message>
        <source>"E-Mail" der Firma</source>
        <translation>"E-mail" de l'entreprise</translation>
    </message>
    <message>
        <source>BankName braucht einen Eintrag!</source>
        <translation>Le nom de la banque doit être saisi !</translation>
    </message>
    <message>
        <source>IBAN braucht einen Eintrag!</source>
        <translation>L'IBAN doit être saisi !</translation>
    </message>
    <message>
        <source>BIC (Swift) braucht einen Eintrag!</source>
        <translation>Le BIC (Swift) doit être saisi !</translation>
    </message>
    <message>
        <source>Bankverbindung 1</source>
        <translation>Coordonnées bancaires 1</translation>
    </message>
    <message>
        <source>IBAN von Bankverbindung 1 ist ungültig (Prüfziffer falsch), bitte überprüfen!</source>
        <translation>L'IBAN des coordonnées bancaires 1 n'est pas valable (chiffre de contrôle faux), veuillez vérifier !</translation>
    </message>
    <message>
        <source>BIC (Swift) ist ungültig: 8 oder 11 Zeichen (Bank, Land, Ort, Filiale)!</source>
        <translation>Le BIC (Swift) n'est pas valable : 8 ou 11 caractères (banque, pays, lieu, succursale) !</translation>
    </message>
    <message>
        <source>Verantwortlicher der Lohnverwaltung braucht einen Eintrag!</source>
        <translation>Le responsable de la gestion des salaires doit être saisi !</translation>
    </message>
    <message>
        <source>"E-Mail" des Verantwortlichen der Lohnverwaltung</source>
        <translation>"E-mail" du responsable de la gestion des salaires</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Mitarbeiter, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des employés, les données sont annulées !</translation>
    </message>
    <message>
        <source>Der Mandant ist nicht gespeichert, Speichern?</source>
        <translation>Le mandant n'est pas enregistré, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TMasterForm</name>
    <message>
        <source>Diese Funktion ist nur vor "Programm Starten" möglich: bitte das Programm verlassen, wieder öffnen und sie vor der Anmeldung wählen.</source>
        <translation>Cette fonction n'est possible qu'avant "Démarrer le programme" : veuillez quitter le programme, l'ouvrir à nouveau et la choisir avant la connexion.</translation>
    </message>
    <message>
        <source>Firma bearbeiten</source>
        <translation>Modifier l'entreprise</translation>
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
        <source>2. Los geht's...</source>
        <translation>2. C'est parti...</translation>
    </message>
    <message>
        <source>3. Firmenangaben bearbeiten...</source>
        <translation>3. Modifier les données de l'entreprise...</translation>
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
        <translation>Avez-vous besoin d'un mot de passe ou d'aide pour cette application ?</translation>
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
        <source>Los geht's</source>
        <translation>C'est parti</translation>
    </message>
    <message>
        <source>Start klar</source>
        <translation>Prêt à démarrer</translation>
    </message>
    <message>
        <source>   Als Administrator anmelden</source>
        <translation>   Se connecter en tant qu'administrateur</translation>
    </message>
    <message>
        <source>Benutzername:</source>
        <translation>Nom d'utilisateur :</translation>
    </message>
    <message>
        <source>Benuter und Passwort ändern</source>
        <translation>Modifier l'utilisateur et le mot de passe</translation>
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
        <translation>Cette fonction n'est pas comprise dans cette version du programme.</translation>
    </message>
    <message>
        <source>Datensicherung durchführen, auf lokales Verzeichnis oder externe Festplatte?</source>
        <translation>Effectuer une sauvegarde des données, dans un dossier local ou sur un disque externe ?</translation>
    </message>
    <message>
        <source>Bitte zuerst neues Abrechnungsjahr anlegen!</source>
        <translation>Veuillez d'abord créer une nouvelle année de décompte !</translation>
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
    <name>lp::TMitarbeiterForm</name>
    <message>
        <source>Mitarbeiterstamm</source>
        <translation>Fichier des employés</translation>
    </message>
    <message>
        <source>Mitarbeiter-Nr</source>
        <translation>N° employé</translation>
    </message>
    <message>
        <source>Kurzbezeichnung</source>
        <translation>Désignation courte</translation>
    </message>
    <message>
        <source>Name1</source>
        <translation>Nom1</translation>
    </message>
    <message>
        <source>Name2</source>
        <translation>Nom2</translation>
    </message>
    <message>
        <source>Ansprechpartner</source>
        <translation>Personne de contact</translation>
    </message>
    <message>
        <source>Strasse</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Postleitzahl</source>
        <translation>NPA</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Mitarbeiter       </source>
        <translation>Employé       </translation>
    </message>
    <message>
        <source>Bearbeiten   </source>
        <translation>Modifier   </translation>
    </message>
    <message>
        <source>Löschen      </source>
        <translation>Supprimer      </translation>
    </message>
    <message>
        <source>Drucken     </source>
        <translation>Imprimer     </translation>
    </message>
    <message>
        <source>Übernehmen in die Lohnverwaltung</source>
        <translation>Reprendre dans la gestion des salaires</translation>
    </message>
    <message>
        <source>Vorlage für Lohnabzüge</source>
        <translation>Modèle de déductions salariales</translation>
    </message>
    <message>
        <source>Lohnart</source>
        <translation>Genre de salaire</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Ansatz %</source>
        <translation>Taux %</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>AHVPflicht</source>
        <translation>Soumis AVS</translation>
    </message>
    <message>
        <source>UVGPflicht</source>
        <translation>Soumis LAA</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Basis Vorlagen einfügen </source>
        <translation>Insérer les modèles de base </translation>
    </message>
    <message>
        <source>Vorlage einfügen           </source>
        <translation>Insérer un modèle           </translation>
    </message>
    <message>
        <source>Vorlage bearbeiten       </source>
        <translation>Modifier le modèle       </translation>
    </message>
    <message>
        <source>Vorlage löschen            </source>
        <translation>Supprimer le modèle            </translation>
    </message>
    <message>
        <source>NBUV/KTG aktualisieren</source>
        <translation>Actualiser AANP/IJM</translation>
    </message>
    <message>
        <source>    Erfasst %1 Mitarbeiter</source>
        <translation>    %1 employés saisis</translation>
    </message>
    <message>
        <source>Keine Mitarbeiter vorhanden!</source>
        <translation>Aucun employé disponible !</translation>
    </message>
    <message>
        <source>Dieser Mitarbeiter befindet sich in der aktiven Lohnverwaltung, kann daher nicht gelöscht werden!</source>
        <translation>Cet employé se trouve dans la gestion des salaires active et ne peut donc pas être supprimé !</translation>
    </message>
    <message>
        <source>Diesen Datensatz wirklich löschen?</source>
        <translation>Vraiment supprimer cet enregistrement ?</translation>
    </message>
    <message>
        <source>Der Mitarbeiterstamm ist noch leer, gehen Sie zu +Neu!</source>
        <translation>Le fichier des employés est encore vide, allez à +Nouveau !</translation>
    </message>
    <message>
        <source>Sind bereits Vorlagen vorhanden!</source>
        <translation>Des modèles existent déjà !</translation>
    </message>
    <message>
        <source>Der Mitarbeiterstamm ist noch leer, gehen Sie zu + Mitabeiter!</source>
        <translation>Le fichier des employés est encore vide, allez à + Employé !</translation>
    </message>
    <message>
        <source>Mindestens eine Vorlage für Lohnabzüge/Lohnzulagen muss definiert sein!</source>
        <translation>Au moins un modèle de déductions/suppléments de salaire doit être défini !</translation>
    </message>
</context>
<context>
    <name>lp::TMitarbeiterMut</name>
    <message>
        <source>Mitarbeiter bearbeiten</source>
        <translation>Modifier l'employé</translation>
    </message>
    <message>
        <source>Mitarbeiterdaten</source>
        <translation>Données de l'employé</translation>
    </message>
    <message>
        <source> AHV-Nr *</source>
        <translation> N° AVS *</translation>
    </message>
    <message>
        <source> Leertaste = Ohne AHV-Nr.</source>
        <translation> Espace = sans n° AVS</translation>
    </message>
    <message>
        <source> Anschrift *</source>
        <translation> Titre *</translation>
    </message>
    <message>
        <source> Rentner/in</source>
        <translation> Rentier/ère</translation>
    </message>
    <message>
        <source> Name 1 *</source>
        <translation> Nom 1 *</translation>
    </message>
    <message>
        <source> Name 2</source>
        <translation> Nom 2</translation>
    </message>
    <message>
        <source> Postfach</source>
        <translation> Case postale</translation>
    </message>
    <message>
        <source> Strasse + Nr. *</source>
        <translation> Rue + n° *</translation>
    </message>
    <message>
        <source> Plz/Ortschaft *</source>
        <translation> NPA/Localité *</translation>
    </message>
    <message>
        <source> Bezeichnung *</source>
        <translation> Désignation *</translation>
    </message>
    <message>
        <source> Telefon</source>
        <translation> Téléphone</translation>
    </message>
    <message>
        <source> Mobil</source>
        <translation> Mobile</translation>
    </message>
    <message>
        <source> E-Mail</source>
        <translation> E-mail</translation>
    </message>
    <message>
        <source> Arbeitszeit *</source>
        <translation> Temps de travail *</translation>
    </message>
    <message>
        <source> Eingestellt als *</source>
        <translation> Engagé(e) comme *</translation>
    </message>
    <message>
        <source> Steuer-Nr</source>
        <translation> N° fiscal</translation>
    </message>
    <message>
        <source> Geburts-Datum</source>
        <translation> Date de naissance</translation>
    </message>
    <message>
        <source> Geburtsort</source>
        <translation> Lieu de naissance</translation>
    </message>
    <message>
        <source> Eintritt *</source>
        <translation> Entrée *</translation>
    </message>
    <message>
        <source> Austritt</source>
        <translation> Sortie</translation>
    </message>
    <message>
        <source> AHV-Abzug Freigrenze für Rentner</source>
        <translation> Franchise AVS pour rentiers</translation>
    </message>
    <message>
        <source> Lohnausweis</source>
        <translation> Certificat de salaire</translation>
    </message>
    <message>
        <source>F: Unentgeltliche Beförderung zwischen Wohn- und Arbeitsort</source>
        <translation>F : Transport gratuit entre le domicile et le lieu de travail</translation>
    </message>
    <message>
        <source>G: Kantinenverpflegung / Lunch-Checks</source>
        <translation>G : Repas à la cantine / chèques-repas</translation>
    </message>
    <message>
        <source>  Bankverbindung ( Ohne gültige IBAN inaktiv )</source>
        <translation>  Coordonnées bancaires ( inactives sans IBAN valable )</translation>
    </message>
    <message>
        <source> Iban</source>
        <translation> IBAN</translation>
    </message>
    <message>
        <source> Info's zu diesem Mitarbeiter</source>
        <translation> Infos sur cet employé</translation>
    </message>
    <message>
        <source>Quellensteuer</source>
        <translation>Impôt à la source</translation>
    </message>
    <message>
        <source> Abzug</source>
        <translation> Déduction</translation>
    </message>
    <message>
        <source> Kanton</source>
        <translation> Canton</translation>
    </message>
    <message>
        <source> Tarifcode</source>
        <translation> Code de barème</translation>
    </message>
    <message>
        <source> BFS-Gemeinde-Nr.</source>
        <translation> N° OFS de commune</translation>
    </message>
    <message>
        <source>Tarifcode "%1" ist ungültig: Tarifbuchstabe, Anzahl Kinder und Y/N für die Kirchensteuer, z.B. A0N!</source>
        <translation>Le code de barème "%1" n'est pas valable : lettre du barème, nombre d'enfants et Y/N pour l'impôt ecclésiastique, p. ex. A0N !</translation>
    </message>
    <message>
        <source>BFS-Gemeinde-Nr. braucht vier Ziffern!</source>
        <translation>Le n° OFS de commune doit avoir quatre chiffres !</translation>
    </message>
    <message>
        <source>Rentenalter ab </source>
        <translation>Âge de la retraite dès </translation>
    </message>
    <message>
        <source>Geburtsdatum fehlt: Rentner/in von Hand</source>
        <translation>Date de naissance manquante : rentier/ère à la main</translation>
    </message>
    <message>
        <source>AHV-Nr. braucht einen Eintrag!</source>
        <translation>Le n° AVS doit être saisi !</translation>
    </message>
    <message>
        <source>Anschrift braucht einen Eintrag!</source>
        <translation>Le titre doit être saisi !</translation>
    </message>
    <message>
        <source>Name 1 braucht einen Eintrag!</source>
        <translation>Le nom 1 doit être saisi !</translation>
    </message>
    <message>
        <source>Ort braucht einen Eintrag!</source>
        <translation>Le lieu doit être saisi !</translation>
    </message>
    <message>
        <source>Bezeichnung braucht einen Eintrag!</source>
        <translation>La désignation doit être saisie !</translation>
    </message>
    <message>
        <source>"E-Mail"</source>
        <translation>"E-mail"</translation>
    </message>
    <message>
        <source>Arbeitszeit braucht einen Eintrag!</source>
        <translation>Le temps de travail doit être saisi !</translation>
    </message>
    <message>
        <source>Eingestellt als braucht einen Eintrag!</source>
        <translation>Engagé(e) comme doit être saisi !</translation>
    </message>
    <message>
        <source>Eintritt braucht einen Eintrag!</source>
        <translation>L'entrée doit être saisie !</translation>
    </message>
    <message>
        <source>Eintrittsdatum darf nicht in der Zukunft liegen!</source>
        <translation>La date d'entrée ne peut pas être dans le futur !</translation>
    </message>
    <message>
        <source>Rentner braucht einen Eintrag!</source>
        <translation>Rentier doit être saisi !</translation>
    </message>
    <message>
        <source>Rentner Freigrenze braucht einen Eintrag &gt; 0 !</source>
        <translation>La franchise pour rentiers doit être saisie &gt; 0 !</translation>
    </message>
    <message>
        <source>Bankverbindung</source>
        <translation>Coordonnées bancaires</translation>
    </message>
    <message>
        <source>AHV-Nr. "%1" ist nicht in der Form 756.xxxx.xxxx.xx!</source>
        <translation>Le n° AVS "%1" n'est pas de la forme 756.xxxx.xxxx.xx !</translation>
    </message>
    <message>
        <source>AHV-Nr. "%1" hat eine falsche Prüfziffer!</source>
        <translation>Le n° AVS "%1" a un chiffre de contrôle faux !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Mitarbeiter, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du traitement des employés, les données sont annulées !</translation>
    </message>
    <message>
        <source>Dieser Mitarbeiter ist nicht gespeichert, Speichern?</source>
        <translation>Cet employé n'est pas enregistré, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TMonatAuswahlForm</name>
    <message>
        <source>Monatsauswahl</source>
        <translation>Choix du mois</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
<context>
    <name>lp::TPrtModule</name>
    <message>
        <source>Das Logo "%1" kann nicht gelesen werden, die Lohnabrechnung wird ohne Bild gedruckt.</source>
        <translation>Le logo "%1" ne peut pas être lu, le décompte de salaire est imprimé sans image.</translation>
    </message>
    <message>
        <source>PDF exportieren</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Die Datei "%1" besteht bereits, überschreiben?</source>
        <translation>Le fichier "%1" existe déjà, l'écraser ?</translation>
    </message>
</context>
<context>
    <name>lp::TQuellensteuerTarifForm</name>
    <message>
        <source>Quellensteuertarife</source>
        <translation>Barèmes de l'impôt à la source</translation>
    </message>
    <message>
        <source>Kanton</source>
        <translation>Canton</translation>
    </message>
    <message>
        <source>Gültig ab</source>
        <translation>Valable dès</translation>
    </message>
    <message>
        <source>Tarifcodes</source>
        <translation>Codes de barème</translation>
    </message>
    <message>
        <source>Zeilen</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Eingelesen</source>
        <translation>Importé</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Tarifdatei einlesen...</source>
        <translation>Importer un fichier de barème...</translation>
    </message>
    <message>
        <source>Kanton entfernen</source>
        <translation>Retirer le canton</translation>
    </message>
    <message>
        <source>Bezugsprovision der Abrechnung</source>
        <translation>Commission de perception du décompte</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source> Kanton</source>
        <translation> Canton</translation>
    </message>
    <message>
        <source> Provision %</source>
        <translation> Commission %</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Quellensteuertarif einlesen</source>
        <translation>Importer un barème de l'impôt à la source</translation>
    </message>
    <message>
        <source>Tarifdateien (*.txt);;Alle Dateien (*)</source>
        <translation>Fichiers de barème (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Die Tarifdatei wurde nicht eingelesen:
</source>
        <translation>Le fichier de barème n'a pas été importé :
</translation>
    </message>
    <message>
        <source>Alle Quellensteuertarife des Kantons %1 entfernen?</source>
        <translation>Retirer tous les barèmes de l'impôt à la source du canton %1 ?</translation>
    </message>
    <message>
        <source>Fehler beim Entfernen der Quellensteuertarife, Daten werden rückgängig gemacht!</source>
        <translation>Erreur lors du retrait des barèmes de l'impôt à la source, les données sont annulées !</translation>
    </message>
    <message>
        <source>Die Bezugsprovision ist ein Prozentsatz zwischen 0 und 100!</source>
        <translation>La commission de perception est un pourcentage entre 0 et 100 !</translation>
    </message>
</context>
<context>
    <name>lp::TRestoreForm</name>
    <message>
        <source>Datenwiederherstellung</source>
        <translation>Restauration des données</translation>
    </message>
    <message>
        <source>Mit Hilfe dieser Funktion lesen Sie die Daten einer Sicherungskopie ein.</source>
        <translation>Cette fonction vous permet de lire les données d'une copie de sauvegarde.</translation>
    </message>
    <message>
        <source>Bitte bestimmen Sie die Sicherungskopie, die eingelesen werden soll:</source>
        <translation>Veuillez choisir la copie de sauvegarde à lire:</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Bei der Datenrücksicherung werden die Daten vom Verzeichnis das Sie ausgewählt haben </source>
        <translation>Lors de la restauration, les données du répertoire que vous avez choisi </translation>
    </message>
    <message>
        <source>in das Programm" Tavo-Lohn" zurückgeschrieben.</source>
        <translation>sont réécrites dans le programme "Tavo-Lohn".</translation>
    </message>
    <message>
        <source>ACHTUNG: Alle Daten vom "Tavo-Lohn"  werden überschrieben.</source>
        <translation>ATTENTION: toutes les données de "Tavo-Lohn" seront écrasées.</translation>
    </message>
    <message>
        <source>Wiederherstellen</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Zip-Dateien (*.zip);;Alle Dateien (*)</source>
        <translation>Fichiers zip (*.zip);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Die Wiederherstellung ist fehlgeschlagen: Es wurde keine Sicherungskopie gewählt.</source>
        <translation>La restauration a échoué: aucune copie de sauvegarde n'a été choisie.</translation>
    </message>
    <message>
        <source>Die Wiederherstellung ist fehlgeschlagen: </source>
        <translation>La restauration a échoué: </translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Die Sicherungskopie vom %1 enthält die Abrechnungsjahre: %2.

Dateien, die auch in der Sicherungskopie sind, werden ersetzt; die bisherigen werden in einen Ordner "Vor_Wiederherstellung_..." im Datenverzeichnis verschoben. Alle anderen Dateien bleiben unverändert.%3

Wiederherstellen?</source>
        <translation>La copie de sauvegarde du %1 contient les années de décompte: %2.

Les fichiers qui se trouvent aussi dans la copie de sauvegarde sont remplacés; les fichiers actuels sont déplacés dans un dossier "Vor_Wiederherstellung_..." du répertoire des données. Tous les autres fichiers restent inchangés.%3

Restaurer?</translation>
    </message>
    <message>
        <source>

Die Jahresdatenbanken auf dem Datenbankserver werden erst ersetzt, wenn alle Jahre wiederhergestellt sind; dazu darf kein anderer Arbeitsplatz ein Jahr geöffnet haben.</source>
        <translation>

Les bases de données annuelles du serveur de base de données ne sont remplacées qu'une fois toutes les années restaurées; aucun autre poste de travail ne doit alors avoir une année ouverte.</translation>
    </message>
    <message>
        <source>Die Wiederherstellung wurde erfolgreich durchgeführt. Das Programm wird nun beendet!</source>
        <translation>La restauration a été effectuée avec succès. Le programme va maintenant se fermer!</translation>
    </message>
    <message>
        <source>

Die ersetzten Dateien liegen im Ordner "%1".</source>
        <translation>

Les fichiers remplacés se trouvent dans le dossier "%1".</translation>
    </message>
</context>
<context>
    <name>lp::TZahlAuftragDetailForm</name>
    <message>
        <source>Neu</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Neuen Auftrag erstellen</source>
        <translation>Créer un nouvel ordre</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Auftrag öffnen</source>
        <translation>Ouvrir l'ordre</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Auftrag speichern</source>
        <translation>Enregistrer l'ordre</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Auftrag abbrechen</source>
        <translation>Annuler l'ordre</translation>
    </message>
    <message>
        <source>Neu durchrechnen</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>Auftrag neu durchrechnen</source>
        <translation>Recalculer l'ordre</translation>
    </message>
    <message>
        <source>Zahlungs-Datei erstellen</source>
        <translation>Créer le fichier de paiement</translation>
    </message>
    <message>
        <source>pain.001.001.09 (aktuell)</source>
        <translation>pain.001.001.09 (actuel)</translation>
    </message>
    <message>
        <source>pain.001.001.03 (bisher)</source>
        <translation>pain.001.001.03 (ancien)</translation>
    </message>
    <message>
        <source>Version der Zahlungs-Datei</source>
        <translation>Version du fichier de paiement</translation>
    </message>
    <message>
        <source>Hilfe bei  Zahlungsauftrag generieren</source>
        <translation>Aide pour  générer un ordre de paiement</translation>
    </message>
    <message>
        <source>Hinweis </source>
        <translation>Remarque </translation>
    </message>
    <message>
        <source>Zahlungsauftrag</source>
        <translation>Ordre de paiement</translation>
    </message>
    <message>
        <source>Message-Nummer</source>
        <translation>Numéro de message</translation>
    </message>
    <message>
        <source>Erstellung-Datum</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Valuta-Datum</source>
        <translation>Date de valeur</translation>
    </message>
    <message>
        <source>Hausbank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Zahlungspflichtiger</source>
        <translation>Débiteur</translation>
    </message>
    <message>
        <source>BIC / SWIFT</source>
        <translation>BIC / SWIFT</translation>
    </message>
    <message>
        <source>Sammelbuchung</source>
        <translation>Écriture collective</translation>
    </message>
    <message>
        <source>Angestellte/Lohnbezüger</source>
        <translation>Employés/Salariés</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Einfügen</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Einzelne Abrechnung hinzufügen</source>
        <translation>Ajouter un décompte</translation>
    </message>
    <message>
        <source>Für Zahlungsauftrag generierte Löhne</source>
        <translation>Salaires générés pour l'ordre de paiement</translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Plz</source>
        <translation>NPA</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Iban</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Betrag</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Kontroll-Summe</source>
        <translation>Somme de contrôle</translation>
    </message>
    <message>
        <source>Ohne Detail-Daten kann nicht gespeichert werden!</source>
        <translation>Impossible d'enregistrer sans données de détail !</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Auftrages!</source>
        <translation>Erreur lors de la suppression de l'ordre !</translation>
    </message>
    <message>
        <source>Nicht abgeschlossene Lohnabrechnungen können nicht eingefügt werden!</source>
        <translation>Les décomptes de salaire non clôturés ne peuvent pas être insérés !</translation>
    </message>
    <message>
        <source>Bitte neuen Zahlauftrag erstellen!</source>
        <translation>Veuillez créer un nouvel ordre de paiement !</translation>
    </message>
    <message>
        <source>Diese Abrechnung ist bereits im Auftrag, trotzdem einfügen?</source>
        <translation>Ce décompte est déjà dans l'ordre, l'insérer quand même ?</translation>
    </message>
    <message>
        <source>Diese Abrechnung ist bereits im Zahlungsauftrag vom %1, trotzdem einfügen?</source>
        <translation>Ce décompte est déjà dans l'ordre de paiement du %1, l'insérer quand même ?</translation>
    </message>
    <message>
        <source>Das Valuta-Datum %1 liegt vor dem heutigen Tag, die Bank führt den Auftrag so nicht aus. Trotzdem fortfahren?</source>
        <translation>La date de valeur %1 est antérieure à aujourd'hui, la banque n'exécutera pas l'ordre ainsi. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Haben Sie das Erstellungs-Datum überprüft? Valuta-Datum sollte an einem Werktag sein.</source>
        <translation>Avez-vous vérifié la date de création ? La date de valeur doit tomber un jour ouvrable.</translation>
    </message>
    <message>
        <source>XML Validierungsfehler!</source>
        <translation>Erreur de validation XML !</translation>
    </message>
    <message>
        <source>Fehlercode:</source>
        <translation>Code d'erreur :</translation>
    </message>
    <message>
        <source>Fehlergrund:</source>
        <translation>Motif de l'erreur :</translation>
    </message>
    <message>
        <source>Folgende Angaben wurden für die Zahlungs-Datei angepasst:</source>
        <translation>Les indications suivantes ont été adaptées pour le fichier de paiement :</translation>
    </message>
    <message>
        <source>XML-Datei speichern</source>
        <translation>Enregistrer le fichier XML</translation>
    </message>
    <message>
        <source>XML-Dateien (*.xml);;Alle Dateien (*)</source>
        <translation>Fichiers XML (*.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Die Zahlungs-Datei kann nicht gespeichert werden: %1</source>
        <translation>Le fichier de paiement ne peut pas être enregistré : %1</translation>
    </message>
    <message>
        <source>Möchten Sie diesen Zahl-Auftrag abschliessen?</source>
        <translation>Voulez-vous clôturer cet ordre de paiement ?</translation>
    </message>
</context>
<context>
    <name>lp::TZahlAuftragForm</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Valuta-Datum</source>
        <translation>Date de valeur</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sammel-Buchung</source>
        <translation>Écriture coll.</translation>
    </message>
    <message>
        <source>Hausbank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Zahlunspflichtiger</source>
        <translation>Débiteur</translation>
    </message>
    <message>
        <source>Iban</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>St</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dieser Zahlungs-Auftrag ist bereits abgeschlossen, möchten Sie diesen nochmals bearbeiten?</source>
        <translation>Cet ordre de paiement est déjà clôturé, voulez-vous le modifier à nouveau ?</translation>
    </message>
    <message>
        <source>Diesen Datensatz wirklich löschen?</source>
        <translation>Voulez-vous vraiment supprimer cet enregistrement ?</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Auftrages!</source>
        <translation>Erreur lors de la suppression de l'ordre !</translation>
    </message>
</context>
<context>
    <name>lp::TZeitForm</name>
    <message>
        <source>Beareitung von  Arbeitsstunden/Überstunden/Ferientage</source>
        <translation>Saisie des  heures de travail/heures suppl./jours de vacances</translation>
    </message>
    <message>
        <source>WochenTag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Arbeitszeit</source>
        <translation>Temps de travail</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Überstunden</source>
        <translation>Heures suppl.</translation>
    </message>
    <message>
        <source>Ferien</source>
        <translation>Vacances</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Hinweis:</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>Markieren Sie das gewünschte Datum.</source>
        <translation>Sélectionnez la date souhaitée.</translation>
    </message>
    <message>
        <source>Arbeitsstunden einfügen       </source>
        <translation>Insérer les heures de travail       </translation>
    </message>
    <message>
        <source>Arbeits-Stunden bearbeiten  </source>
        <translation>Modifier les heures de travail  </translation>
    </message>
    <message>
        <source>Ferientag einfügen               </source>
        <translation>Insérer un jour de vacances               </translation>
    </message>
    <message>
        <source>1/2 Ferientag einfügen         </source>
        <translation>Insérer 1/2 jour de vacances         </translation>
    </message>
    <message>
        <source>Eintrag löschen                   </source>
        <translation>Supprimer l'entrée                   </translation>
    </message>
    <message>
        <source>Zurück zur Monatsabrechnung</source>
        <translation>Retour au décompte mensuel</translation>
    </message>
    <message>
        <source>Zusammenfassung Stunden/Ferien</source>
        <translation>Récapitulatif heures/vacances</translation>
    </message>
    <message>
        <source>Ferienanspruch pro Jahr</source>
        <translation>Droit aux vacances par année</translation>
    </message>
    <message>
        <source>Ferientage</source>
        <translation>Jours de vacances</translation>
    </message>
    <message>
        <source>Saldo Vorjahr</source>
        <translation>Solde année précédente</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Jahres-Total </source>
        <translation>Total annuel </translation>
    </message>
    <message>
        <source>Neuer Saldo </source>
        <translation>Nouveau solde </translation>
    </message>
    <message>
        <source>Nur Bearbeiten oder Löschen möglich!</source>
        <translation>Seules la modification ou la suppression sont possibles !</translation>
    </message>
    <message>
        <source> in Bearbeitung</source>
        <translation> en cours de modification</translation>
    </message>
    <message>
        <source>Nur Löschen möglich!</source>
        <translation>Seule la suppression est possible !</translation>
    </message>
    <message>
        <source>Löschen Sie zuerst den Eintrag!</source>
        <translation>Supprimez d'abord l'entrée !</translation>
    </message>
    <message>
        <source>Bitte die Lohnverwaltung öffnen und den gewünschten Lohnempfänger auswählen!</source>
        <translation>Veuillez ouvrir la gestion des salaires et choisir le salarié souhaité !</translation>
    </message>
    <message>
        <source>Übersicht Arbeitsstunden/Überstunden/Ferientage von </source>
        <translation>Aperçu heures de travail/heures suppl./jours de vacances de </translation>
    </message>
    <message>
        <source>Die hier erfassten Stunden sind die vom Arbeitgeber festgelegten Stunden und werden pro Tag für die Mitarbeiterin oder den Mitarbeiter gespeichert.</source>
        <translation>Les heures saisies ici sont celles fixées par l'employeur ; elles sont enregistrées par jour pour l'employé(e).</translation>
    </message>
</context>
<context>
    <name>lp::TZeitMutForm</name>
    <message>
        <source>Anwendbare Operatoren: Addition und Subtration</source>
        <translation>Opérateurs applicables : addition et soustraction</translation>
    </message>
    <message>
        <source>Operatoren bei Arbeitszeit</source>
        <translation>Opérateurs pour le temps de travail</translation>
    </message>
    <message>
        <source>Überstunden</source>
        <translation>Heures supplémentaires</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Die Arbeitszeit "%1" kann nicht berechnet werden!</source>
        <translation>Le temps de travail "%1" ne peut pas être calculé !</translation>
    </message>
    <message>
        <source>'%1' ist kein gültiger Wert.</source>
        <translation>'%1' n'est pas une valeur valable.</translation>
    </message>
    <message>
        <source>Diese Änderungen sind nicht gespeichert, Speichern?</source>
        <translation>Ces modifications ne sont pas enregistrées, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::TZuschlagForm</name>
    <message>
        <source>Verwaltung von Zuschlägen beim Stundenlohn</source>
        <translation>Gestion des suppléments pour le salaire horaire</translation>
    </message>
    <message>
        <source>Stundenansatz ohne Zuschläge</source>
        <translation>Taux horaire sans suppléments</translation>
    </message>
    <message>
        <source>Vorlagen für Zuschläge</source>
        <translation>Modèles de suppléments</translation>
    </message>
    <message>
        <source>Zulagetext</source>
        <translation>Texte du supplément</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Prozent</source>
        <translation>Pour cent</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>hinzufügen   </source>
        <translation>ajouter   </translation>
    </message>
    <message>
        <source>Bearbeiten   </source>
        <translation>Modifier   </translation>
    </message>
    <message>
        <source>Löschen      </source>
        <translation>Supprimer      </translation>
    </message>
    <message>
        <source>Übernehmen in die Zuschläge</source>
        <translation>Reprendre dans les suppléments</translation>
    </message>
    <message>
        <source>Multi-Select möglich</source>
        <translation>Sélection multiple possible</translation>
    </message>
    <message>
        <source>Zuschläge Übersicht</source>
        <translation>Aperçu des suppléments</translation>
    </message>
    <message>
        <source>Zuschläge bearbeiten</source>
        <translation>Modifier les suppléments</translation>
    </message>
    <message>
        <source>Lohnzulage-Text</source>
        <translation>Texte du supplément</translation>
    </message>
    <message>
        <source>Stundenansatz</source>
        <translation>Taux horaire</translation>
    </message>
    <message>
        <source>Lohnzulage</source>
        <translation>Supplément</translation>
    </message>
    <message>
        <source>Speichern   </source>
        <translation>Enregistrer   </translation>
    </message>
    <message>
        <source>Aktualisieren und Verlassen</source>
        <translation>Actualiser et quitter</translation>
    </message>
    <message>
        <source>Zuschläge können nur mit der Abrechnung Stundenlohn hinzugefügt werden!</source>
        <translation>Les suppléments ne peuvent être ajoutés qu'avec le décompte au salaire horaire !</translation>
    </message>
    <message>
        <source>Zuschläge können nur mit der Abrechnung Stundenlohn bearbeitet werden!</source>
        <translation>Les suppléments ne peuvent être modifiés qu'avec le décompte au salaire horaire !</translation>
    </message>
    <message>
        <source>Zuschläge können nur mit der Abrechnung Stundenlohn gelöscht werden!</source>
        <translation>Les suppléments ne peuvent être supprimés qu'avec le décompte au salaire horaire !</translation>
    </message>
    <message>
        <source>Der Stundenansatz ist nicht gespeichert, Speichern?</source>
        <translation>Le taux horaire n'est pas enregistré, enregistrer ?</translation>
    </message>
    <message>
        <source>Für die aktuelle Monatsabrechnung erfolgt eine Neuberechnung der Stundenlöhne!</source>
        <translation>Les salaires horaires du décompte mensuel actuel sont recalculés !</translation>
    </message>
</context>
<context>
    <name>lp::TZuschlagPrtPanel</name>
    <message>
        <source>Aktives Formular-Logo</source>
        <translation>Logo actif du formulaire</translation>
    </message>
    <message>
        <source>Nicht aktiviert!</source>
        <translation>Non activé !</translation>
    </message>
    <message>
        <source>Jpg Grafik</source>
        <translation>Image JPG</translation>
    </message>
    <message>
        <source>Durchsuchen</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Aktivieren</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kein Bild</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>Vektor Grafik</source>
        <translation>Graphique vectoriel</translation>
    </message>
    <message>
        <source>Bei der Lohnabrechnung ''Mit Logo Drucken'' stehen Ihnen 3 Varianten zur Verfügung:</source>
        <translation>Pour le décompte de salaire ''Imprimer avec logo'', 3 variantes sont à votre disposition :</translation>
    </message>
    <message>
        <source>1. Variante = Firmenanschrift und Logo als gespeicherte Bilddatei JPEG.</source>
        <translation>1re variante = adresse de l'entreprise et logo en fichier image JPEG enregistré.</translation>
    </message>
    <message>
        <source>2. Variante = Firmenanschrift und Logo als gespeicherte Bilddatei Vektor Grafik (svg).</source>
        <translation>2e variante = adresse de l'entreprise et logo en fichier graphique vectoriel enregistré (svg).</translation>
    </message>
    <message>
        <source>3. Variante = Kein Bild.</source>
        <translation>3e variante = aucune image.</translation>
    </message>
    <message>
        <source>In Logo bearbeiten aktivieren Sie die gewünschte Variante.</source>
        <translation>Dans l'édition du logo, activez la variante souhaitée.</translation>
    </message>
    <message>
        <source>Zuschläge beim Drucken anzeigen</source>
        <translation>Afficher les suppléments à l'impression</translation>
    </message>
    <message>
        <source>Als Standard Drucken</source>
        <translation>Imprimer standard</translation>
    </message>
    <message>
        <source>Mit Logo Drucken</source>
        <translation>Imprimer avec logo</translation>
    </message>
    <message>
        <source>Aktiviertes Logo = JPG Grafik</source>
        <translation>Logo activé = image JPG</translation>
    </message>
    <message>
        <source>Aktiviertes Logo = Vektor Grafik</source>
        <translation>Logo activé = graphique vectoriel</translation>
    </message>
    <message>
        <source>Bei der Druck-Vorschau wird automatisch eine Kopie als PDF-Datei im Verzeichnis:
</source>
        <translation>Lors de l'aperçu avant impression, une copie est automatiquement enregistrée en fichier PDF dans le dossier :
</translation>
    </message>
    <message>
        <source> gespeichert!</source>
        <translation> !</translation>
    </message>
    <message>
        <source>Die Datei "%1" kann nicht gespeichert werden!</source>
        <translation>Le fichier "%1" ne peut pas être enregistré !</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>JPEG-Grafikdatei (*.jpg);;JPEG-Grafikdatei (*.jpeg)</source>
        <translation>Fichier image JPEG (*.jpg);;Fichier image JPEG (*.jpeg)</translation>
    </message>
    <message>
        <source>Die Datei "%1" kann nicht als Grafik gelesen werden!</source>
        <translation>Le fichier "%1" ne peut pas être lu comme image !</translation>
    </message>
    <message>
        <source>JPG Grafik</source>
        <translation>Image JPG</translation>
    </message>
    <message>
        <source>Scalable Vector Graphics (*.svg)</source>
        <translation>Graphique vectoriel (*.svg)</translation>
    </message>
</context>
<context>
    <name>lp::TZuschlagVorlageMut</name>
    <message>
        <source>Vorlagen von Zuschlägen bearbeiten</source>
        <translation>Modifier les modèles de suppléments</translation>
    </message>
    <message>
        <source> ZULAGETEXT</source>
        <translation> TEXTE DU SUPPLÉMENT</translation>
    </message>
    <message>
        <source> PROZENT %</source>
        <translation> POURCENT %</translation>
    </message>
    <message>
        <source> BEMERKUNGEN</source>
        <translation> REMARQUES</translation>
    </message>
    <message>
        <source> ZULAGETEXT braucht einen Eintrag!</source>
        <translation> TEXTE DU SUPPLÉMENT doit être saisi !</translation>
    </message>
    <message>
        <source>  PROZENT braucht einen Eintrag!</source>
        <translation>  POURCENT doit être saisi !</translation>
    </message>
    <message>
        <source>Dieser Vorlage/Zuschläge sind nicht gespeichert, Speichern?</source>
        <translation>Ce modèle/ces suppléments ne sont pas enregistrés, enregistrer ?</translation>
    </message>
</context>
<context>
    <name>lp::YearList</name>
    <message>
        <source>Mehrere gleiche Jahre sind ungültig, Abbruch!</source>
        <translation>Plusieurs années identiques ne sont pas valables, interruption !</translation>
    </message>
    <message>
        <source>Fehler in der Verarbeitung Jahreswechsel, Daten werden rückgängig gemacht!</source>
        <translation>Erreur de traitement du changement d'année, les données sont annulées !</translation>
    </message>
    <message>
        <source>Abrechnungsjahr</source>
        <translation>Année de décompte</translation>
    </message>
</context>
<context>
    <name>lp::report::ReportPreviewDialog</name>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>PDF exportieren</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Es ist kein Standarddrucker eingerichtet!</source>
        <translation>Aucune imprimante par défaut n'est configurée !</translation>
    </message>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
</context>
</TS>