"@Teach Mode Program Code"
"/a"
