"@Teach Mode Program Code"
"/home/user/path.mod"
"VS5000
VA50000
VD50000
VM XY
ES 1,2
CR 1000,0,90
VE;BGS;AMS
LM XY
LI 1000,2000
LE;BGS;AMS
"
