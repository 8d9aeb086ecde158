/*
 * Maps a slide number to the title that the title strip shows. Most numbers have one fixed title,
 * and slide 7 has two.
 */
#include "shell/slide_titles.h"

namespace shell {

QString slideTitle(int n, bool reachedByPrevious)
{
    switch (n) {
    case 1: return QStringLiteral("Τετραγωνικό Πρόβλημα Ανάθεσης - Εισαγωγή");
    case 2: return QStringLiteral("Τετραγωνικό Πρόβλημα Ανάθεσης - Εφαρμογές");
    case 3: return QStringLiteral("Τετραγωνικό Πρόβλημα Ανάθεσης - Διατυπώσεις");
    // Slides 4 and 5 share one title.
    case 4:
    case 5: return QStringLiteral("Μέθοδοι εύρεσης της ακριβούς λύσης (exact solution methods)");
    case 6: return QStringLiteral("Ευρετικές μέθοδοι (heuristics) - Τοπική αναζήτηση");
    // Only slide 7 looks at reachedByPrevious; when it is true, the title also names the
    // construction methods.
    case 7:
        return reachedByPrevious
                   ? QStringLiteral("Ευρετικές μέθοδοι (heuristics) - Κατασκευαστικές μέθοδοι (construction methods - CM)")
                   : QStringLiteral("Ευρετικές μέθοδοι (heuristics)");
    // Slides 8 and 11 show the same short title as slide 7 when reachedByPrevious is false.
    case 8: return QStringLiteral("Ευρετικές μέθοδοι (heuristics)");
    case 9: return QStringLiteral("Ευρετικές μέθοδοι (heuristics) - Γενετικοί αλγόριθμοι");
    case 10: return QStringLiteral("Ευρετικές μέθοδοι (heuristics) - Συστήματα μυρμηγκιών");
    case 11: return QStringLiteral("Ευρετικές μέθοδοι (heuristics)");
    case 12: return QStringLiteral("Ευρετικές μέθοδοι (heuristics) - GRASP");
    case 13: return QStringLiteral("Απληστία εισόδου (greedy in) - Απληστία εξόδου (greedy out)");
    case 14: return QStringLiteral("Αναπαράσταση των δεδομένων του προβλήματος");
    case 15: return QStringLiteral("Σημασία των στοιχείων του πίνακα C");
    case 16: return QStringLiteral("Το QAP ως n^2 LAP");
    case 17: return QStringLiteral("Η απληστία εξόδου ως μια maxmin μέθοδος");
    case 18: return QStringLiteral("Σπειροειδής διάσχιση");
    case 19: return QStringLiteral("Περιγραφή του αλγορίθμου");
    case 20: return QStringLiteral("Αριθμητικά αποτελέσματα");
    // Any number outside 1..20, 0 included, gives an empty string, which clears the title strip
    // when shown.
    default: return {};
    }
}

} // namespace shell
