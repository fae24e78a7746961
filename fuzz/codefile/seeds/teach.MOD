"@Teach Mode Program Code"
"/home/u/A.MOD"
"SP 100
BG X
AM"
