#ifndef QUORRAL_PRINTSTYLE_H
#define QUORRAL_PRINTSTYLE_H

// The report style chosen in the print style dialog.
enum class PrintStyle : int { None = 0, Standard = 1, Detailed = 2, Hotspots = 3 };

#endif
