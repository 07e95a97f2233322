<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>- FREEWARE -</source>
        <translation>- LOGICIEL GRATUIT -</translation>
    </message>
    <message>
        <source>About Tallimo</source>
        <translation>À propos de Tallimo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Band %1</source>
        <translation>Tranche %1</translation>
    </message>
    <message>
        <source>Contribution %1</source>
        <translation>Cotisation %1</translation>
    </message>
    <message>
        <source>%1 ends</source>
        <translation>fin de %1</translation>
    </message>
    <message>
        <source>%1 starts</source>
        <translation>début de %1</translation>
    </message>
    <message>
        <source>Pay per year: %1</source>
        <translation>Salaire annuel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pay per year</source>
        <translation>Salaire annuel</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>After tax</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Deductions</source>
        <translation>Prélèvements</translation>
    </message>
    <message>
        <source>Marginal rate</source>
        <translation>Taux marginal</translation>
    </message>
    <message>
        <source>Pay Chart</source>
        <translation>Graphique du salaire</translation>
    </message>
    <message>
        <source>Where the pay goes</source>
        <translation>Où va le salaire</translation>
    </message>
    <message>
        <source>What more pay brings</source>
        <translation>Ce que rapporte un salaire plus élevé</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>After tax: %1</source>
        <translation>Net&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deductions: %1</source>
        <translation>Prélèvements&#xa0;: %1</translation>
    </message>
    <message>
        <source>Marginal rate: %1</source>
        <translation>Taux marginal&#xa0;: %1</translation>
    </message>
    <message>
        <source>After-tax pay and deductions for a pay per year from 0 to %1; today %2.</source>
        <translation>Net et prélèvements pour un salaire annuel de 0 à %1&#xa0;; aujourd’hui %2.</translation>
    </message>
    <message>
        <source>%1 at %2: marginal rate %3</source>
        <translation>%1 à %2&#xa0;: taux marginal %3</translation>
    </message>
    <message>
        <source>At the marker:</source>
        <translation>Au repère&#xa0;:</translation>
    </message>
    <message>
        <source>At the marker</source>
        <translation>Au repère</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Move the marker with the mouse or the arrow keys; Page Up and Page Down move it by 1,000.</source>
        <translation>Déplacez le repère avec la souris ou les flèches&#xa0;; Page précédente et Page suivante le déplacent de 1&#xa0;000.</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impôt</translation>
    </message>
    <message>
        <source>Tax, band %1</source>
        <translation>Impôt, tranche %1</translation>
    </message>
    <message>
        <source>Saving</source>
        <translation>Épargne</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Reste</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
Usage: %1 [options] [FILE]
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1&#xa0;: %2
Usage&#xa0;: %1 [options] [FICHIER]
Essayez « %1 --help » pour plus d’informations.
</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Prints every figure that the window would show for FILE, or for the start-up figures, on standard output; no display is needed.</source>
        <translation>Affiche sur la sortie standard tous les montants que la fenêtre montrerait pour FICHIER, ou pour les valeurs de départ ; aucun écran n’est nécessaire.</translation>
    </message>
    <message>
        <source>With --report or --compare: prints one JSON object.</source>
        <translation>Avec --report ou --compare&#xa0;: affiche un objet JSON.</translation>
    </message>
    <message>
        <source>A settings file (.tlm) to open, as Open Settings would.</source>
        <translation>Un fichier de réglages (.tlm) à ouvrir, comme le ferait « Ouvrir les réglages ».</translation>
    </message>
    <message>
        <source>--report opens no window and takes none of Qt&apos;s window options, but %1 was given.</source>
        <translation>--report n’ouvre pas de fenêtre et n’accepte aucune option de fenêtre de Qt, mais %1 a été donné.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source> Try &apos;tallimo --help&apos;.</source>
        <translation> Essayez « tallimo --help ».</translation>
    </message>
    <message>
        <source>--compare and --report are not given together.</source>
        <translation>--compare et --report ne s’emploient pas ensemble.</translation>
    </message>
    <message>
        <source>--compare needs a FILE to compare.</source>
        <translation>--compare demande un FICHIER à comparer.</translation>
    </message>
    <message>
        <source>One FILE at most, but %1 were given.</source>
        <translation>Un FICHIER au plus, mais %1 ont été donnés.</translation>
    </message>
    <message>
        <source>--set and --json go with --report.</source>
        <translation>--set et --json s’emploient avec --report.</translation>
    </message>
    <message>
        <source>--need goes with --report.</source>
        <translation>--need s’emploie avec --report.</translation>
    </message>
    <message>
        <source>--need is given once.</source>
        <translation>--need ne se donne qu’une fois.</translation>
    </message>
    <message>
        <source>NAME=TEXT</source>
        <translation>NOM=TEXTE</translation>
    </message>
    <message>
        <source>TARGET=AMOUNT</source>
        <translation>CIBLE=MONTANT</translation>
    </message>
    <message>
        <source>Prints the figures of each FILE side by side, on standard output; with --json, one JSON object whose columns are each FILE&apos;s --report --json.</source>
        <translation>Affiche côte à côte sur la sortie standard les montants de chaque FICHIER ; avec --json, un objet JSON dont les colonnes sont le --report --json de chaque FICHIER.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>With --report or --compare: writes the page that Print would print to OUT as a PDF instead, laid out without a display.</source>
        <translation>Avec --report ou --compare&#xa0;: écrit plutôt dans SORTIE, en PDF, la page que « Imprimer » imprimerait, mise en page sans écran.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>--pdf goes with --report or --compare.</source>
        <translation>--pdf s’emploie avec --report ou --compare.</translation>
    </message>
    <message>
        <source>--pdf and --json are not given together.</source>
        <translation>--pdf et --json ne s’emploient pas ensemble.</translation>
    </message>
    <message>
        <source>--pdf is given once.</source>
        <translation>--pdf ne se donne qu’une fois.</translation>
    </message>
    <message>
        <source>--pdf needs a file name.</source>
        <translation>--pdf demande un nom de fichier.</translation>
    </message>
    <message>
        <source>Tallimo works out pay, saving and tax in every period while you type.
With --report it prints every figure instead of opening its window, and
with --compare the figures of several settings files side by side.
Numbers on the command line take one form in every language:
&apos;.&apos; as the decimal point and no grouping, as in 2500.50.</source>
        <translation>Tallimo calcule salaire, épargne et impôt de chaque période pendant la saisie.
Avec --report, il affiche tous les montants au lieu d’ouvrir sa fenêtre, et
avec --compare, les montants de plusieurs fichiers de réglages côte à côte.
En ligne de commande, les nombres s’écrivent partout de la même façon&#xa0;:
« . » comme séparateur décimal, sans séparateur de milliers, par ex. 2500.50.</translation>
    </message>
    <message>
        <source>With --report: types into the hourly box the smallest pay per hour, in whole cents, whose TARGET reaches AMOUNT, after the --set edits. With --compare: adds the row of the pay per hour each FILE needs for it. TARGET is one of: %1.</source>
        <translation>Avec --report&#xa0;: saisit dans le champ du salaire horaire, après les saisies de --set, le plus petit salaire horaire en centimes entiers pour lequel CIBLE atteint MONTANT. Avec --compare&#xa0;: ajoute la ligne du salaire horaire nécessaire à chaque FICHIER pour y parvenir. CIBLE est l’une de&#xa0;: %1.</translation>
    </message>
    <message>
        <source>--set goes with --report.</source>
        <translation>--set s’emploie avec --report.</translation>
    </message>
    <message>
        <source>tallimo: cannot connect to a display (%1); only --help, --version, --report and --compare work without one
</source>
        <translation>tallimo&#xa0;: connexion à un écran impossible (%1) ; sans écran, seuls --help, --version, --report et --compare fonctionnent
</translation>
    </message>
    <message>
        <source>WAYLAND_DISPLAY is not set, DISPLAY is not set</source>
        <translation>WAYLAND_DISPLAY n’est pas défini, DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>no window system answers</source>
        <translation>aucun système de fenêtres ne répond</translation>
    </message>
    <message>
        <source>no window system answers for %1</source>
        <translation>aucun système de fenêtres ne répond pour %1</translation>
    </message>
    <message>
        <source>; the names are </source>
        <translation> ; les noms sont </translation>
    </message>
    <message>
        <source>--set &apos;%1&apos; is not NAME=TEXT</source>
        <translation>--set « %1 » n’est pas de la forme NOM=TEXTE</translation>
    </message>
    <message>
        <source>--set &apos;%1&apos;: %2 takes 1 or 0</source>
        <translation>--set « %1 »&#xa0;: %2 prend 1 ou 0</translation>
    </message>
    <message>
        <source>--set &apos;%1&apos;: %2</source>
        <translation>--set « %1 »&#xa0;: %2</translation>
    </message>
    <message>
        <source>--set &apos;%1&apos; names no box</source>
        <translation>--set « %1 » ne nomme aucun champ</translation>
    </message>
    <message>
        <source>; the targets are </source>
        <translation> ; les cibles sont </translation>
    </message>
    <message>
        <source>--need &apos;%1&apos; is not TARGET=AMOUNT</source>
        <translation>--need « %1 » n’est pas de la forme CIBLE=MONTANT</translation>
    </message>
    <message>
        <source>--need &apos;%1&apos;: &apos;%2&apos; is not an amount such as 2500 or 2500.50</source>
        <translation>--need « %1 »&#xa0;: « %2 » n’est pas un montant comme 2500 ou 2500.50</translation>
    </message>
    <message>
        <source>--need &apos;%1&apos; names no target</source>
        <translation>--need « %1 » ne nomme aucune cible</translation>
    </message>
    <message>
        <source>tallimo: cannot write the output (%1)
</source>
        <translation>tallimo&#xa0;: impossible d’écrire la sortie (%1)
</translation>
    </message>
    <message>
        <source>With --report: types TEXT into the box NAME first, as a user would; repeat it for more boxes, in order. NAME is one of: %1 (off-tax=1 or 0; tax-bands=FROM RATE;...; contributions=RATE FROM UPTO|- [before-tax|employer] [NAME];...; payments-per-year=N from 1 to 24; extra-payments=AMOUNT|PERCENT% [NAME];..., on top of the pay in the pay boxes).</source>
        <translation>Avec --report&#xa0;: saisit d’abord TEXTE dans le champ NOM, comme le ferait un utilisateur ; à répéter pour d’autres champs, dans l’ordre. NOM est l’un de&#xa0;: %1 (off-tax=1 ou 0 ; tax-bands=FROM RATE;... ; contributions=RATE FROM UPTO|- [before-tax|employer] [NAME];... ; payments-per-year=N de 1 à 24 ; extra-payments=AMOUNT|PERCENT% [NAME];..., en plus du salaire des champs de salaire).</translation>
    </message>
    <message>
        <source>With --report: writes the situation after the --set edits to OUT as a settings file, exactly as Save Settings would, and prints nothing.</source>
        <translation>Avec --report&#xa0;: écrit la situation après les modifications de --set dans SORTIE comme fichier de réglages, exactement comme « Enregistrer les réglages », et n’affiche rien.</translation>
    </message>
    <message>
        <source>--save goes with --report.</source>
        <translation>--save va avec --report.</translation>
    </message>
    <message>
        <source>--save prints nothing, so it is not given with --json or --pdf.</source>
        <translation>--save n’affiche rien ; il ne se donne donc pas avec --json ni --pdf.</translation>
    </message>
    <message>
        <source>--save is given once.</source>
        <translation>--save ne se donne qu’une fois.</translation>
    </message>
    <message>
        <source>--save needs a file name.</source>
        <translation>--save demande un nom de fichier.</translation>
    </message>
    <message>
        <source>--need match goes with --compare.</source>
        <translation>--need match va avec --compare.</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>This window</source>
        <translation>Cette fenêtre</translation>
    </message>
    <message>
        <source>%1 % more than %2</source>
        <translation>%1 % de plus que %2</translation>
    </message>
    <message>
        <source>%1 % less than %2</source>
        <translation>%1 % de moins que %2</translation>
    </message>
    <message>
        <source>the same as %1</source>
        <translation>identique à %1</translation>
    </message>
    <message>
        <source>Compare Settings</source>
        <translation>Comparer les réglages</translation>
    </message>
    <message>
        <source>After tax per month wanted</source>
        <translation>Net mensuel souhaité</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copies the whole table</source>
        <translation>Copie tout le tableau</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Not an amount; type it as %1</source>
        <translation>Ce n’est pas un montant ; saisissez-le ainsi&#xa0;: %1</translation>
    </message>
    <message>
        <source>This window (%1)</source>
        <translation>Cette fenêtre (%1)</translation>
    </message>
    <message>
        <source>The percentages compare each column with the first, %1.</source>
        <translation>Les pourcentages comparent chaque colonne à la première, %1.</translation>
    </message>
    <message>
        <source>The base of the percentages</source>
        <translation>La base des pourcentages</translation>
    </message>
    <message>
        <source>The table is full: it compares at most %1 columns</source>
        <translation>Le tableau est plein&#xa0;: il compare au plus %1 colonnes</translation>
    </message>
    <message>
        <source>Adds a column for a settings file</source>
        <translation>Ajoute une colonne pour un fichier de réglages</translation>
    </message>
    <message>
        <source>Removes the selected column</source>
        <translation>Retire la colonne choisie</translation>
    </message>
    <message>
        <source>The first column shows this window and stays</source>
        <translation>La première colonne montre cette fenêtre et reste en place</translation>
    </message>
    <message>
        <source>Select the column of a file to remove it</source>
        <translation>Choisissez la colonne d’un fichier pour la retirer</translation>
    </message>
    <message>
        <source>Settings not saved to a file</source>
        <translation>Réglages non enregistrés dans un fichier</translation>
    </message>
    <message>
        <source>%1 (unsaved changes)</source>
        <translation>%1 (modifications non enregistrées)</translation>
    </message>
    <message>
        <source>Or as much after tax per year as the first column</source>
        <translation>Ou autant de net par an que la première colonne</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Effective tax rate in percent, read-only</source>
        <translation>Taux d’imposition effectif en pourcentage, en lecture seule</translation>
    </message>
    <message>
        <source>Tax rate in percent</source>
        <translation>Taux d’imposition en pourcentage</translation>
    </message>
    <message>
        <source>Tax amount</source>
        <translation>Impôt et cotisations</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Click for the About window</source>
        <translation>Cliquer pour la fenêtre « À propos »</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les réglages</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Compare Settings</source>
        <translation>Comparer les réglages</translation>
    </message>
    <message>
        <source>Export as PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Aperçu avant impression…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Pay Chart</source>
        <translation>Graphique du salaire</translation>
    </message>
    <message>
        <source>Includes extra payments of %1 a year on top of the pay in the pay boxes</source>
        <translation>Comprend des versements supplémentaires de %1 par an en plus du salaire des champs de salaire</translation>
    </message>
    <message>
        <source>One regular payment of %1 a year</source>
        <translation>Un des %1 versements réguliers de l’année</translation>
    </message>
    <message>
        <source>Pay, Tax and Contributions</source>
        <translation>Salaire, impôts et cotisations</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Salary Calculation</source>
        <translation>Calcul du salaire</translation>
    </message>
    <message>
        <source>Comparison of Salaries</source>
        <translation>Comparaison des salaires</translation>
    </message>
    <message>
        <source>Printing is not available: %1.</source>
        <translation>L’impression n’est pas disponible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>cannot find %1</source>
        <translation>%1 introuvable</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 ne contient pas %2</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1. %2</source>
        <translation>Le PDF n’a pas pu être écrit dans %1. %2</translation>
    </message>
    <message>
        <source>After tax per regular payment wanted: %1</source>
        <translation>Net par versement régulier souhaité&#xa0;: %1</translation>
    </message>
    <message>
        <source>After tax per month wanted: %1</source>
        <translation>Net mensuel souhaité&#xa0;: %1</translation>
    </message>
    <message>
        <source>After tax per year wanted: %1</source>
        <translation>Net annuel souhaité&#xa0;: %1</translation>
    </message>
    <message>
        <source>Before tax per year wanted: %1</source>
        <translation>Brut annuel souhaité&#xa0;: %1</translation>
    </message>
    <message>
        <source>After saving per month wanted: %1</source>
        <translation>Montant mensuel souhaité après épargne&#xa0;: %1</translation>
    </message>
    <message>
        <source>The percentages compare each column with the first, %1.</source>
        <translation>Les pourcentages comparent chaque colonne à la première, %1.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>tallimo: cannot load the window (%1)
</source>
        <translation>tallimo&#xa0;: impossible de charger la fenêtre (%1)
</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1 ne contient pas %2</translation>
    </message>
    <message>
        <source>no %1 in %2</source>
        <translation>pas de %1 dans %2</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>tallimo: --need %1: no pay per hour reaches it
</source>
        <translation>tallimo&#xa0;: --need %1&#xa0;: aucun salaire horaire ne l’atteint
</translation>
    </message>
    <message>
        <source>tallimo: --set &apos;%1&apos;: %2
</source>
        <translation>tallimo&#xa0;: --set « %1 »&#xa0;: %2
</translation>
    </message>
    <message>
        <source>Payment per HOUR needed for %1 after tax per month: %2</source>
        <translation>Salaire horaire nécessaire pour %1 net par mois&#xa0;: %2</translation>
    </message>
    <message>
        <source>Payment per HOUR needed for %1 after tax per year: %2</source>
        <translation>Salaire horaire nécessaire pour %1 net par an&#xa0;: %2</translation>
    </message>
    <message>
        <source>Payment per HOUR needed for %1 before tax per year: %2</source>
        <translation>Salaire horaire nécessaire pour %1 brut par an&#xa0;: %2</translation>
    </message>
    <message>
        <source>Payment per HOUR needed for %1 after saving per month: %2</source>
        <translation>Salaire horaire nécessaire pour %1 par mois après épargne&#xa0;: %2</translation>
    </message>
    <message>
        <source>Other pay periods</source>
        <translation>Autres périodes de paie</translation>
    </message>
    <message>
        <source>Payment per HOUR needed for %1 after tax per regular payment: %2</source>
        <translation>Salaire horaire nécessaire pour %1 net par versement régulier&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Tax</name>
    <message>
        <source>From</source>
        <translation>À partir de</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Taux (%)</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impôt</translation>
    </message>
    <message>
        <source>Band %1, from</source>
        <translation>Tranche %1, à partir de</translation>
    </message>
    <message>
        <source>Band %1, rate in percent</source>
        <translation>Tranche %1, taux en pourcentage</translation>
    </message>
    <message>
        <source>Band %1, tax</source>
        <translation>Tranche %1, impôt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>Jusqu’à</translation>
    </message>
    <message>
        <source>Before tax</source>
        <translation>Avant impôt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Contribution %1, name</source>
        <translation>Cotisation %1, nom</translation>
    </message>
    <message>
        <source>Contribution %1, rate in percent</source>
        <translation>Cotisation %1, taux en pourcentage</translation>
    </message>
    <message>
        <source>Contribution %1, from</source>
        <translation>Cotisation %1, à partir de</translation>
    </message>
    <message>
        <source>Contribution %1, up to</source>
        <translation>Cotisation %1, jusqu’à</translation>
    </message>
    <message>
        <source>Contribution %1, taken off before tax</source>
        <translation>Cotisation %1, déduite avant impôt</translation>
    </message>
    <message>
        <source>Contribution %1, amount</source>
        <translation>Cotisation %1, montant</translation>
    </message>
    <message>
        <source>Tax bands</source>
        <translation>Tranches d’imposition</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Cotisations</translation>
    </message>
    <message>
        <source>Add Band</source>
        <translation>Ajouter une tranche</translation>
    </message>
    <message>
        <source>Adds a tax band above the highest one</source>
        <translation>Ajoute une tranche d’imposition au-dessus de la plus haute</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add Contribution</source>
        <translation>Ajouter une cotisation</translation>
    </message>
    <message>
        <source>Adds a contribution at the end</source>
        <translation>Ajoute une cotisation à la fin</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <translation>Montant imposable</translation>
    </message>
    <message>
        <source>Effective rate (%)</source>
        <translation>Taux effectif (%)</translation>
    </message>
    <message>
        <source>Marginal rate (%)</source>
        <translation>Taux marginal (%)</translation>
    </message>
    <message>
        <source>Remove band %1</source>
        <translation>Supprimer la tranche %1</translation>
    </message>
    <message>
        <source>Remove contribution %1</source>
        <translation>Supprimer la cotisation %1</translation>
    </message>
    <message>
        <source>Employer</source>
        <translation>Employeur</translation>
    </message>
    <message>
        <source>Contribution %1, paid by the employer on top of the pay</source>
        <translation>Cotisation %1, payée par l’employeur en plus du salaire</translation>
    </message>
    <message>
        <source>Amount or %</source>
        <translation>Montant ou %</translation>
    </message>
    <message>
        <source>After tax</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Extra payment %1, name</source>
        <translation>Versement supplémentaire %1, nom</translation>
    </message>
    <message>
        <source>Extra payment %1, yearly amount, or percentage of the pay per year with %</source>
        <translation>Versement supplémentaire %1, montant annuel, ou pourcentage du salaire annuel avec %</translation>
    </message>
    <message>
        <source>Extra payment %1, amount</source>
        <translation>Versement supplémentaire %1, montant</translation>
    </message>
    <message>
        <source>Extra payment %1, after tax</source>
        <translation>Versement supplémentaire %1, net</translation>
    </message>
    <message>
        <source>Pay, Tax and Contributions</source>
        <translation>Salaire, impôts et cotisations</translation>
    </message>
    <message>
        <source>Payments per year</source>
        <translation>Versements par an</translation>
    </message>
    <message>
        <source>&amp;Payments per year:</source>
        <translation>&amp;Versements par an :</translation>
    </message>
    <message>
        <source>Extra payments come on top of the pay in the five pay boxes of the main window, which hold the regular pay.</source>
        <translation>Les versements supplémentaires s’ajoutent au salaire des cinq cases de salaire de la fenêtre principale, qui contiennent le salaire régulier.</translation>
    </message>
    <message>
        <source>Extra payments</source>
        <translation>Versements supplémentaires</translation>
    </message>
    <message>
        <source>Add Extra Payment</source>
        <translation>Ajouter un versement supplémentaire</translation>
    </message>
    <message>
        <source>Adds an extra payment at the end</source>
        <translation>Ajoute un versement supplémentaire à la fin</translation>
    </message>
    <message>
        <source>One regular payment after tax</source>
        <translation>Un versement régulier net</translation>
    </message>
    <message>
        <source>Average month after tax</source>
        <translation>Mois moyen net</translation>
    </message>
    <message>
        <source>Employer&apos;s cost</source>
        <translation>Coût pour l’employeur</translation>
    </message>
    <message>
        <source>A twelfth of the year after tax, extra payments included</source>
        <translation>Un douzième de l’année net, versements supplémentaires compris</translation>
    </message>
    <message>
        <source>The total pay and the contributions the employer pays on top of it</source>
        <translation>Le salaire total et les cotisations que l’employeur paie en plus</translation>
    </message>
    <message>
        <source>Remove extra payment %1</source>
        <translation>Supprimer le versement supplémentaire %1</translation>
    </message>
    <message>
        <source>Extra payment %1: a number cannot be read</source>
        <translation>Versement supplémentaire %1 : un nombre est illisible</translation>
    </message>
    <message>
        <source>Extra payment %1: the name holds a character that a settings file cannot keep</source>
        <translation>Versement supplémentaire %1 : le nom contient un caractère qu’un fichier de paramètres ne peut pas conserver</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Working HOURS per week</source>
        <comment>comparison row</comment>
        <translation>Heures de travail par semaine</translation>
    </message>
    <message>
        <source>Working DAYS per year (after holidays)</source>
        <comment>comparison row</comment>
        <translation>Jours de travail par an (hors congés)</translation>
    </message>
    <message>
        <source>DAYS of Holiday per year</source>
        <comment>comparison row</comment>
        <translation>Jours de congé par an</translation>
    </message>
    <message>
        <source>Payment per HOUR</source>
        <comment>comparison row</comment>
        <translation>Salaire horaire</translation>
    </message>
    <message>
        <source>Payment per WEEK</source>
        <comment>comparison row</comment>
        <translation>Salaire hebdomadaire</translation>
    </message>
    <message>
        <source>Payment per MONTH</source>
        <comment>comparison row</comment>
        <translation>Salaire mensuel</translation>
    </message>
    <message>
        <source>Payment every TWO WEEKS</source>
        <comment>comparison row</comment>
        <translation>Salaire toutes les deux semaines</translation>
    </message>
    <message>
        <source>Payment every FOUR WEEKS</source>
        <comment>comparison row</comment>
        <translation>Salaire toutes les quatre semaines</translation>
    </message>
    <message>
        <source>Payment TWICE a MONTH</source>
        <comment>comparison row</comment>
        <translation>Salaire deux fois par mois</translation>
    </message>
    <message>
        <source>Payment per YEAR</source>
        <comment>comparison row</comment>
        <translation>Salaire annuel</translation>
    </message>
    <message>
        <source>Save per YEAR</source>
        <comment>comparison row</comment>
        <translation>Épargne annuelle</translation>
    </message>
    <message>
        <source>Off Tax</source>
        <comment>comparison row</comment>
        <translation>Avant impôt</translation>
    </message>
    <message>
        <source>Tax rate</source>
        <comment>comparison row</comment>
        <translation>Taux d’imposition</translation>
    </message>
    <message>
        <source>Effective tax rate</source>
        <comment>comparison row</comment>
        <translation>Taux d’imposition effectif</translation>
    </message>
    <message>
        <source>Marginal tax rate</source>
        <comment>comparison row</comment>
        <translation>Taux marginal d’imposition</translation>
    </message>
    <message>
        <source>Before Tax</source>
        <comment>comparison row</comment>
        <translation>Brut annuel</translation>
    </message>
    <message>
        <source>Taxable amount</source>
        <comment>comparison row</comment>
        <translation>Montant imposable</translation>
    </message>
    <message>
        <source>Tax</source>
        <comment>comparison row</comment>
        <translation>Impôt</translation>
    </message>
    <message>
        <source>Contributions</source>
        <comment>comparison row</comment>
        <translation>Cotisations</translation>
    </message>
    <message>
        <source>After Tax</source>
        <comment>comparison row</comment>
        <translation>Net annuel</translation>
    </message>
    <message>
        <source>After Tax per MONTH</source>
        <comment>comparison row</comment>
        <translation>Net par mois</translation>
    </message>
    <message>
        <source>After Tax every TWO WEEKS</source>
        <comment>comparison row</comment>
        <translation>Net toutes les deux semaines</translation>
    </message>
    <message>
        <source>After Tax every FOUR WEEKS</source>
        <comment>comparison row</comment>
        <translation>Net toutes les quatre semaines</translation>
    </message>
    <message>
        <source>After Tax TWICE a MONTH</source>
        <comment>comparison row</comment>
        <translation>Net deux fois par mois</translation>
    </message>
    <message>
        <source>After Tax per HOUR worked</source>
        <comment>comparison row</comment>
        <translation>Net par heure travaillée</translation>
    </message>
    <message>
        <source>Free DAYS per year</source>
        <comment>comparison row</comment>
        <translation>Jours libres par an</translation>
    </message>
    <message>
        <source>Payment per HOUR needed</source>
        <comment>comparison row</comment>
        <translation>Salaire horaire nécessaire</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>Inatteignable</translation>
    </message>
    <message>
        <source>%1, difference in %</source>
        <translation>%1, écart en %</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Error Loading File</source>
        <translation>Erreur de chargement du fichier</translation>
    </message>
    <message>
        <source>Tallimo - Loading Error</source>
        <translation>Tallimo - Erreur de chargement</translation>
    </message>
    <message>
        <source>Tallimo - Saving Error</source>
        <translation>Tallimo - Erreur d’enregistrement</translation>
    </message>
    <message>
        <source>File can&apos;t be loaded. File not found.</source>
        <translation>Impossible de charger le fichier. Fichier introuvable.</translation>
    </message>
    <message>
        <source>File can&apos;t be loaded. It is a folder, not a settings file.</source>
        <translation>Impossible de charger le fichier. C’est un dossier, pas un fichier de réglages.</translation>
    </message>
    <message>
        <source>File can&apos;t be loaded. File not readable.</source>
        <translation>Impossible de charger le fichier. Fichier illisible.</translation>
    </message>
    <message>
        <source>File can&apos;t be loaded. The file is too large.</source>
        <translation>Impossible de charger le fichier. Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>Can&apos;t load file, wrong File version.</source>
        <translation>Impossible de charger le fichier, version de fichier incorrecte.</translation>
    </message>
    <message>
        <source>Can&apos;t load file, the file is damaged.</source>
        <translation>Impossible de charger le fichier, le fichier est endommagé.</translation>
    </message>
    <message>
        <source>Tallimo - File Restored</source>
        <translation>Tallimo - Fichier restauré</translation>
    </message>
    <message>
        <source>The last save of this file did not finish. Its earlier contents were put back.</source>
        <translation>Le dernier enregistrement de ce fichier ne s’est pas terminé. Son contenu précédent a été rétabli.</translation>
    </message>
    <message>
        <source>Can&apos;t load file, another program is saving it.</source>
        <translation>Impossible de charger le fichier, un autre programme est en train de l’enregistrer.</translation>
    </message>
    <message>
        <source>Can&apos;t load file, its last save did not finish, and its backup is not at %1.</source>
        <translation>Impossible de charger le fichier&#xa0;: son dernier enregistrement ne s’est pas terminé et sa copie de sauvegarde ne se trouve pas à %1.</translation>
    </message>
    <message>
        <source>Can&apos;t load file, the file is damaged. The backup of a save that did not finish is left at %1.</source>
        <translation>Impossible de charger le fichier, le fichier est endommagé. La copie de sauvegarde d’un enregistrement inachevé se trouve toujours à %1.</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>%1 is gone. It has been taken off the list of recent files.</source>
        <translation>%1 n’existe plus. Le fichier a été retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <source>Can&apos;t save file. %1</source>
        <translation>Impossible d’enregistrer le fichier. %1</translation>
    </message>
    <message>
        <source>Working HOURS per week: </source>
        <translation>Heures travaillées/semaine&#xa0;: </translation>
    </message>
    <message>
        <source>Working HOURS per month: </source>
        <translation>Heures travaillées/mois&#xa0;: </translation>
    </message>
    <message>
        <source>Working HOURS per year: </source>
        <translation>Heures travaillées/an&#xa0;: </translation>
    </message>
    <message>
        <source>Working DAYS per month: </source>
        <translation>Jours travaillés/mois&#xa0;: </translation>
    </message>
    <message>
        <source>Working DAYS per year: </source>
        <translation>Jours travaillés/an&#xa0;: </translation>
    </message>
    <message>
        <source>Working WEEKS per year: </source>
        <translation>Semaines travaillées/an&#xa0;: </translation>
    </message>
    <message>
        <source>Free HOURS per day: </source>
        <translation>Heures libres/jour&#xa0;: </translation>
    </message>
    <message>
        <source>Free HOURS per week: </source>
        <translation>Heures libres/semaine&#xa0;: </translation>
    </message>
    <message>
        <source>Free DAYS per week: </source>
        <translation>Jours libres/semaine&#xa0;: </translation>
    </message>
    <message>
        <source>Free DAYS per month: </source>
        <translation>Jours libres/mois&#xa0;: </translation>
    </message>
    <message>
        <source>Free DAYS per year: </source>
        <translation>Jours libres/an&#xa0;: </translation>
    </message>
    <message>
        <source>Holidays per month: </source>
        <translation>Jours de congé/mois&#xa0;: </translation>
    </message>
    <message>
        <source>the rate must be from 0 to 100</source>
        <translation>le taux doit être compris entre 0 et 100</translation>
    </message>
    <message>
        <source>the &quot;from&quot; amounts must rise from band to band</source>
        <translation>les montants « à partir de » doivent croître d’une tranche à l’autre</translation>
    </message>
    <message>
        <source>&quot;up to&quot; is below &quot;from&quot;</source>
        <translation>« jusqu’à » est inférieur à « à partir de »</translation>
    </message>
    <message>
        <source>a number cannot be read</source>
        <translation>un nombre est illisible</translation>
    </message>
    <message>
        <source>the highest band rate and all contribution rates reach 100 %</source>
        <translation>le taux de la tranche la plus haute et tous les taux de cotisation atteignent 100 %</translation>
    </message>
    <message>
        <source>Band %1</source>
        <translation>Tranche %1</translation>
    </message>
    <message>
        <source>Contribution %1</source>
        <translation>Cotisation %1</translation>
    </message>
    <message>
        <source>Tax bands</source>
        <translation>Tranches d’imposition</translation>
    </message>
    <message>
        <source>Contributions</source>
        <translation>Cotisations</translation>
    </message>
    <message>
        <source>From</source>
        <translation>À partir de</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Taux (%)</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impôt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Up to</source>
        <translation>Jusqu’à</translation>
    </message>
    <message>
        <source>Before tax</source>
        <translation>Avant impôt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Working HOURS per day</source>
        <translation>Heures de travail par jour</translation>
    </message>
    <message>
        <source>Working DAYS per week</source>
        <translation>Jours de travail par semaine</translation>
    </message>
    <message>
        <source>Working WEEKS per year</source>
        <translation>Semaines de travail par an</translation>
    </message>
    <message>
        <source>DAYS of Holiday per year</source>
        <translation>Jours de congé par an</translation>
    </message>
    <message>
        <source>Payment per HOUR</source>
        <translation>Salaire horaire</translation>
    </message>
    <message>
        <source>Payment per DAY</source>
        <translation>Salaire journalier</translation>
    </message>
    <message>
        <source>Payment per WEEK</source>
        <translation>Salaire hebdo.</translation>
    </message>
    <message>
        <source>Payment per MONTH</source>
        <translation>Salaire mensuel</translation>
    </message>
    <message>
        <source>Payment per YEAR</source>
        <translation>Salaire annuel</translation>
    </message>
    <message>
        <source>Save per WEEK</source>
        <translation>Épargne/semaine</translation>
    </message>
    <message>
        <source>Save per MONTH</source>
        <translation>Épargne/mois</translation>
    </message>
    <message>
        <source>Save per YEAR</source>
        <translation>Épargne/an</translation>
    </message>
    <message>
        <source>Before Tax</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Tax Amount</source>
        <translation>Impôt</translation>
    </message>
    <message>
        <source>After Tax</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Working Times</source>
        <translation>Temps de travail</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Salaire</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Épargne</translation>
    </message>
    <message>
        <source>Annual Salary</source>
        <translation>Salaire annuel</translation>
    </message>
    <message>
        <source>Off Tax</source>
        <translation>Avant
impôt</translation>
    </message>
    <message>
        <source>AFTER<byte value="xd"/>
SAVING</source>
        <translation>APRÈS<byte value="xd"/>
ÉPARGNE</translation>
    </message>
    <message>
        <source>File can&apos;t be loaded. It is not an ordinary file.</source>
        <translation>Impossible de charger le fichier. Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Another program is saving it.</source>
        <translation>Un autre programme est en train de l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>An earlier save of this file did not finish, and its backup is left at %1.</source>
        <translation>Un enregistrement précédent de ce fichier ne s&apos;est pas terminé, et sa copie de sauvegarde se trouve toujours à %1.</translation>
    </message>
    <message>
        <source>The link %1 belongs to another user.</source>
        <translation>Le lien %1 appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>&quot;from&quot; and &quot;up to&quot; cannot be below 0</source>
        <translation>« à partir de » et « jusqu’à » ne peuvent pas être inférieurs à 0</translation>
    </message>
    <message>
        <source>the name holds a character that a settings file cannot keep</source>
        <translation>le nom contient un caractère qu’un fichier de paramètres ne peut pas conserver</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>le nom dépasse %1 caractères</translation>
    </message>
    <message>
        <source>Too many bands: a table takes at most %1 rows</source>
        <translation>Trop de tranches&#xa0;: un tableau compte au plus %1 lignes</translation>
    </message>
    <message>
        <source>Too many contributions: a table takes at most %1 rows</source>
        <translation>Trop de cotisations&#xa0;: un tableau compte au plus %1 lignes</translation>
    </message>
    <message>
        <source>Deductions (tax and contributions)</source>
        <comment>comparison row</comment>
        <translation>Retenues (impôt et cotisations)</translation>
    </message>
    <message>
        <source>Total pay per YEAR (with extra payments)</source>
        <translation>Salaire total par AN (avec versements supplémentaires)</translation>
    </message>
    <message>
        <source>After Tax per regular PAYMENT</source>
        <translation>Net par VERSEMENT régulier</translation>
    </message>
    <message>
        <source>Employer&apos;s cost per YEAR</source>
        <translation>Coût pour l’employeur par AN</translation>
    </message>
    <message>
        <source>Extra payment %1</source>
        <translation>Versement supplémentaire %1</translation>
    </message>
    <message>
        <source>the payments per year must be from 1 to 24</source>
        <translation>le nombre de versements par an doit être compris entre 1 et 24</translation>
    </message>
    <message>
        <source>the amount or percentage must not be negative</source>
        <translation>le montant ou le pourcentage ne doit pas être négatif</translation>
    </message>
    <message>
        <source>the percentage must not be above 1,000</source>
        <translation>le pourcentage ne doit pas dépasser 1 000</translation>
    </message>
    <message>
        <source>write an amount such as 2000 or a percentage such as 8%, then the name</source>
        <translation>écrivez un montant comme 2000 ou un pourcentage comme 8%, puis le nom</translation>
    </message>
    <message>
        <source>a contribution the employer pays cannot be taken off before tax</source>
        <translation>une cotisation payée par l’employeur ne peut pas être déduite avant l’impôt</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Payée par</translation>
    </message>
    <message>
        <source>Employer</source>
        <translation>Employeur</translation>
    </message>
    <message>
        <source>Employee</source>
        <translation>Salarié</translation>
    </message>
    <message>
        <source>Extra payments on top of the pay</source>
        <translation>Versements supplémentaires en plus du salaire</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>After tax</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Payments per year and extra payments</source>
        <translation>Versements par an et versements supplémentaires</translation>
    </message>
    <message>
        <source>Payments per year</source>
        <translation>Versements par an</translation>
    </message>
    <message>
        <source>Total pay per year (pay and extra payments)</source>
        <translation>Salaire total par an (salaire et versements supplémentaires)</translation>
    </message>
    <message>
        <source>One regular payment after tax</source>
        <translation>Un versement régulier net</translation>
    </message>
    <message>
        <source>Extra payments after tax</source>
        <translation>Versements supplémentaires nets</translation>
    </message>
    <message>
        <source>Average month after tax (a twelfth of the year)</source>
        <translation>Mois moyen net (un douzième de l’année)</translation>
    </message>
    <message>
        <source>Employer&apos;s contributions</source>
        <translation>Cotisations de l’employeur</translation>
    </message>
    <message>
        <source>Employer&apos;s cost (total pay and employer&apos;s contributions)</source>
        <translation>Coût pour l’employeur (salaire total et cotisations de l’employeur)</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Clear Recently Opened</source>
        <translation>Effacer la liste</translation>
    </message>
    <message>
        <source>Load Tallimo Settings</source>
        <translation>Ouvrir un fichier Tallimo</translation>
    </message>
    <message>
        <source>Save Tallimo Settings</source>
        <translation>Enregistrer le fichier Tallimo</translation>
    </message>
    <message>
        <source>TLM settings (*.tlm)</source>
        <translation>Fichiers Tallimo (*.tlm)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>tallimo: %1: cannot write the PDF. %2</source>
        <translation>tallimo&#xa0;: %1&#xa0;: impossible d’écrire le PDF. %2</translation>
    </message>
</context>
</TS>
